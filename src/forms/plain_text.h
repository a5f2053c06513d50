// Text from files and from the user as Qt shows it: never markup, never a title placeholder.
#pragma once

#include <QString>

class QWidget;

namespace kolva {

// Qt reads a tooltip that looks like markup as rich text (a picture tag loads any file named in
// it), the toolkit's own tooltips too (a file dialog's side bar shows folder paths). After this,
// every tooltip of the application shows exactly the characters it was given.
void makeToolTipsPlain();

// Qt reads "[*]" in a window title as the place of the modified mark and drops it; the title
// returned here shows exactly the characters of `text`.
QString plainWindowTitle(const QString& text);
void setPlainWindowTitle(QWidget* w, const QString& text);

}  // namespace kolva
