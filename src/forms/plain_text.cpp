// Text from files and from the user as Qt shows it: never markup, never a title placeholder.
#include "forms/plain_text.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace kolva {

namespace {

// Every tooltip is shown by one label of the toolkit, made anew after each hide. It is polished
// before its text is set, so a plain format given here holds before any markup is read.
class PlainToolTips : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Polish && o->inherits("QTipLabel"))
      if (auto* label = qobject_cast<QLabel*>(o)) label->setTextFormat(Qt::PlainText);
    return false;
  }
};

}  // namespace

void makeToolTipsPlain() {
  // Parented to the application, so a later application gets a filter of its own.
  static QPointer<QObject> filter;
  if (filter || !qApp) return;
  auto* f = new PlainToolTips;
  f->setParent(qApp);
  qApp->installEventFilter(f);
  filter = f;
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
