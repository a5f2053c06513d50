// Text from files and from the user as Qt shows it: never markup, never a title placeholder.
#pragma once

#include <QString>

class QAction;
class QWidget;

namespace kolva {

// Qt reads a tooltip that looks like markup as rich text (a picture tag loads any file named in
// it); the tooltip returned here shows exactly the characters of `text`.
QString plainToolTip(const QString& text);
void setPlainToolTip(QWidget* w, const QString& text);
void setPlainToolTip(QAction* a, const QString& text);

// Qt reads "[*]" in a window title as the place of the modified mark and drops it; the title
// returned here shows exactly the characters of `text`.
QString plainWindowTitle(const QString& text);
void setPlainWindowTitle(QWidget* w, const QString& text);

}  // namespace kolva
