// The base of every dialog: a fixed-size window, over the main window or of its own, shown and
// hidden.
#include "forms/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>

#include "forms/main_form.h"
#include "forms/plain_text.h"
#include "forms/twips.h"

namespace kolva {

namespace {

// Gives the dialogs their common window behaviour: a fixed client size in twips, modal showing,
// closing by the frame, and the Enter and Esc keys. A modal window waits in a nested event loop,
// and hiding it is what ends the wait: by default a frame close runs through closeEvent and
// Form_Unload to hide, whose hideEvent quits the loop so that showModal returns.
constexpr Qt::WindowFlags FixedDialogFrame = Qt::MSWindowsFixedSizeDialogHint |
                                             Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                             Qt::WindowCloseButtonHint;

}  // namespace

Form::Form(MainForm& main, int clientWidthTwips, int clientHeightTwips, Placement placement)
    : QWidget(
          placement == Placement::OverMain ? &main : nullptr,
          // A dialog without a parent would still be kept above the program's windows.
          (placement == Placement::OverMain ? Qt::Dialog : Qt::Window | Qt::CustomizeWindowHint) |
              FixedDialogFrame),
      m_main(main) {
  // Such a window has no parent widget, so the main window is told of it here.
  if (placement == Placement::OwnWindow) main.ownWindow(this);
  setClientSizeTwips(clientWidthTwips, clientHeightTwips);
  setAttribute(Qt::WA_DeleteOnClose, false);
  hide();
}

Form::~Form() {
  if (m_modalLoop) m_modalLoop->quit();
}

void Form::setWindowTitle(const QString& title) { setPlainWindowTitle(this, title); }

void Form::setClientSizeTwips(int width, int height) {
  setFixedSize(toPixels(width), toPixels(height));
}

// Measures with the window frame, unlike setClientSizeTwips, which sets the area inside it.
int Form::outerWidthTwips() const { return toTwips(frameGeometry().width()); }
int Form::outerHeightTwips() const { return toTwips(frameGeometry().height()); }
void Form::setLeftTopTwips(int left, int top) { move(toPixels(left), toPixels(top)); }
int Form::leftTwips() const { return toTwips(frameGeometry().x()); }
int Form::topTwips() const { return toTwips(frameGeometry().y()); }

void Form::showModal() {
  const bool wasVisible = isVisible();
  // Qt applies a changed modality only when the window is next shown, so a visible one is hidden
  // first.
  if (wasVisible) hide();
  setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  m_modalLoop = &loop;
  show();
  raise();
  activateWindow();
  // Showing may already have led to a hide; that quit came before exec and would be lost, leaving
  // the loop to wait for good.
  if (isVisible()) loop.exec();
  m_modalLoop = nullptr;
  // The loop can also end with the window still up, as when the application quits.
  if (isVisible()) hide();
  setWindowModality(Qt::NonModal);
}

void Form::Form_Unload() {
  hide();
  m_main.setFormEnabled(true);
}

void Form::closeEvent(QCloseEvent* e) {
  // The window is never destroyed by its frame; what the close does is the form's to say.
  e->ignore();
  Form_Unload();
}

void Form::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // A window of its own has no parent and is not reported.
  if (parentWidget() == &m_main) m_main.dialogShown(this);
}

void Form::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (m_modalLoop) m_modalLoop->quit();
}

// Returns true when a button was clicked, false when the key is left to the caller.
bool Form::defaultKey(QKeyEvent& e) {
  const int k = e.key();
  auto clickable = [](QAbstractButton* b) { return b && b->isEnabled() && b->isVisible(); };
  if (k == Qt::Key_Return || k == Qt::Key_Enter) {
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    // The focus widget is application-wide, so it must belong to this window; otherwise Enter goes
    // on to the default button.
    if (m_enterPressesFocused && focused && focused->window() == this && clickable(focused)) {
      focused->click();
      return true;
    }
    if (clickable(m_default)) {
      m_default->click();
      return true;
    }
    return false;
  }
  if (k == Qt::Key_Escape && clickable(m_cancel)) {
    m_cancel->click();
    return true;
  }
  return false;
}

}  // namespace kolva
