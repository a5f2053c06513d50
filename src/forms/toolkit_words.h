// The toolkit's own words (standard buttons, file dialogs, key names) in the system's language.
#pragma once

#include <QLocale>

namespace kolva {

// Loads Qt's own translations for `locale` (its "qtbase" catalogue from Qt's translations
// folder) in place of any loaded before; true when one was found. An English or C locale keeps
// the toolkit's English words.
bool LoadToolkitWords(const QLocale& locale);

}  // namespace kolva
