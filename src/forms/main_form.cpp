// The base of the main window: fixed client size in twips and the enable switch of dialogs.
#include "forms/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QToolBar>

#include "forms/plain_text.h"
#include "forms/twips.h"

namespace kolva {

MainForm::MainForm(QWidget* parent) : QMainWindow(parent) {
  // A fixed single border: a minimize button but no maximize button, whatever the window
  // manager makes of the size hints.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  makeToolTipsPlain();
}

MainForm::~MainForm() {
  for (const QPointer<QWidget>& w : m_ownWindows) delete w.data();
}

void MainForm::setFormEnabled(bool on) {
  m_formEnabled = on;
  m_disabledBy = on ? nullptr : lastShownDialog();
  if (QWidget* c = centralWidget()) c->setEnabled(on);
  if (QMenuBar* m = menuBar()) m->setEnabled(on);
  for (QToolBar* t : findChildren<QToolBar*>()) t->setEnabled(on);
}

void MainForm::dialogShown(QWidget* dialog) {
  std::erase_if(m_shown, [dialog](const QPointer<QWidget>& d) { return !d || d == dialog; });
  m_shown.emplace_back(dialog);
}

QWidget* MainForm::lastShownDialog() const {
  for (auto it = m_shown.rbegin(); it != m_shown.rend(); ++it)
    if (*it && (*it)->isVisible()) return *it;
  return nullptr;
}

QWidget* MainForm::inputWindow() const {
  if (m_formEnabled) return nullptr;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  // The dialog that disabled this window, else one opened since (a dialog that hides itself
  // may leave the window disabled for the one it opened).
  if (m_disabledBy && m_disabledBy->isVisible()) return m_disabledBy;
  return lastShownDialog();
}

void MainForm::handActivationOn() {
  if (QWidget* w = inputWindow()) {
    w->raise();
    w->activateWindow();
  }
}

void MainForm::closeEvent(QCloseEvent* e) {
  // A disabled window takes no input, its close box included.
  if (!m_formEnabled) {
    e->ignore();
    handActivationOn();
    return;
  }
  e->accept();
  Form_Unload();
}

void MainForm::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && !m_formEnabled)
    handActivationOn();
}

void MainForm::setClientSizeTwips(int width, int height) {
  if (QWidget* c = centralWidget()) c->setFixedSize(toPixels(width), toPixels(height));
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
}

namespace {

// Without a window manager (offscreen, a bare X server) a window has no frame; the positions
// counted from the outer size then assume the design's single border with a caption.
constexpr int DesignBorder = 4;
constexpr int DesignCaption = 23;

bool hasFrame(const QWidget& w) { return w.frameGeometry() != w.geometry(); }

}  // namespace

int MainForm::outerWidthTwips() const {
  if (hasFrame(*this)) return toTwips(frameGeometry().width());
  return toTwips(width() + 2 * DesignBorder);
}

int MainForm::outerHeightTwips() const {
  if (hasFrame(*this)) return toTwips(frameGeometry().height());
  return toTwips(height() + DesignCaption + 2 * DesignBorder);
}

void MainForm::setLeftTopTwips(int left, int top) { move(toPixels(left), toPixels(top)); }

}  // namespace kolva
