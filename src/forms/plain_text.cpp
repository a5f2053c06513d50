// Text from files and from the user as Qt shows it: never markup, never a title placeholder.
#include "forms/plain_text.h"

#include <QAction>
#include <QTextDocument>
#include <QWidget>

namespace kolva {

QString plainToolTip(const QString& text) {
  // Only what Qt would take for markup is escaped, so a plain tooltip stays as it was given.
  if (!Qt::mightBeRichText(text)) return text;
  return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

void setPlainToolTip(QWidget* w, const QString& text) {
  if (w) w->setToolTip(plainToolTip(text));
}

void setPlainToolTip(QAction* a, const QString& text) {
  if (a) a->setToolTip(plainToolTip(text));
}

QString plainWindowTitle(const QString& text) {
  // Qt shows a doubled placeholder as one, literally.
  QString out = text;
  out.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  return out;
}

void setPlainWindowTitle(QWidget* w, const QString& text) {
  if (w) w->setWindowTitle(plainWindowTitle(text));
}

}  // namespace kolva
