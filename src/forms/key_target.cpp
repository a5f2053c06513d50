// What a window offers to the keyboard: key handlers, key preview and whether it takes input.
#include "forms/key_target.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "forms/key_codes.h"

namespace kolva {
namespace {

// One filter for the application: Qt offers a key first to the focus control and passes it
// up only when refused, so the window's handler is run here, once, before the control.
class KeyPreviewFilter : public QObject {
 public:
  bool eventFilter(QObject* obj, QEvent* e) override {
    const auto type = e->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    if (e == m_current) return false;  // our own delivery below
    auto* w = qobject_cast<QWidget*>(obj);
    if (!w || !w->isEnabled()) return false;
    QWidget* window = w->window();
    auto* target = dynamic_cast<KeyTarget*>(window);
    if (!target) return false;
    auto* ke = static_cast<QKeyEvent*>(e);
    if (!target->takesInput()) {
      ke->accept();
      return true;
    }
    const bool release = type == QEvent::KeyRelease;
    if (release && ke->isAutoRepeat()) return false;

    QEvent* outer = m_current;
    m_current = e;
    QPointer<QWidget> alive(w);
    QPointer<QWidget> windowAlive(window);
    const bool sees = target->keyPreview() || w == window;
    const int code = keyCodeOf(*ke);
    const int shift = shiftMaskOf(ke->modifiers());
    bool used = false;
    if (release) {
      if (sees) target->Form_KeyUp(code, shift);
    } else {
      if (sees) target->Form_KeyDown(code, shift);
      if (windowAlive && !ke->isAutoRepeat()) used = target->defaultKey(*ke);
    }
    if (!used && alive) QCoreApplication::sendEvent(w, e);
    m_current = outer;
    ke->accept();
    return true;
  }

 private:
  QEvent* m_current = nullptr;
};

}  // namespace

KeyTarget::KeyTarget() {
  // Parented to the application, so a later application gets a filter of its own.
  static QPointer<QObject> filter;
  if (!filter && qApp) {
    auto* f = new KeyPreviewFilter;
    f->setParent(qApp);
    qApp->installEventFilter(f);
    filter = f;
  }
}

}  // namespace kolva
