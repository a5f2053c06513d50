// The base of the main window: fixed client size in twips and the enable switch of dialogs.
#include "forms/main_form.h"

#include <QLayout>
#include <QMargins>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>

#include "forms/twips.h"

namespace kolva {

MainForm::MainForm(QWidget* parent) : QMainWindow(parent) {
  // A fixed single border: a minimize button but no maximize button, whatever the window
  // manager makes of the size hints.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
}

void MainForm::setFormEnabled(bool on) {
  m_formEnabled = on;
  if (QWidget* c = centralWidget()) c->setEnabled(on);
  if (QMenuBar* m = menuBar()) m->setEnabled(on);
  for (QToolBar* t : findChildren<QToolBar*>()) t->setEnabled(on);
}

void MainForm::setClientSizeTwips(int width, int height) {
  if (QWidget* c = centralWidget()) c->setFixedSize(toPixels(width), toPixels(height));
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
}

namespace {

// Without a window manager (offscreen, a bare X server) a window has no caption, perhaps no
// border; the positions counted from the outer size then assume a plain single border with
// a caption, as a window manager would draw it.
constexpr int PlainBorder = 4;
constexpr int PlainCaption = 23;

QMargins frameMargins(const QWidget& w) {
  const QRect f = w.frameGeometry(), g = w.geometry();
  return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                  f.bottom() - g.bottom());
}

}  // namespace

int MainForm::outerWidthTwips() const {
  const QMargins m = frameMargins(*this);
  const int left = std::max(m.left(), PlainBorder), right = std::max(m.right(), PlainBorder);
  return toTwips(width() + left + right);
}

int MainForm::outerHeightTwips() const {
  const QMargins m = frameMargins(*this);
  const int top = m.top() > PlainCaption / 2 ? m.top() : PlainBorder + PlainCaption;
  const int bottom = std::max(m.bottom(), PlainBorder);
  return toTwips(height() + top + bottom);
}

void MainForm::setLeftTopTwips(int left, int top) { move(toPixels(left), toPixels(top)); }

}  // namespace kolva
