// The base of the main window: fixed client size in twips and the enable switch of dialogs.
#include "forms/main_form.h"

#include <QLayout>
#include <QMenuBar>
#include <QToolBar>

#include "forms/twips.h"

namespace kolva {

MainForm::MainForm(QWidget* parent) : QMainWindow(parent) {}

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

int MainForm::outerWidthTwips() const { return toTwips(frameGeometry().width()); }
int MainForm::outerHeightTwips() const { return toTwips(frameGeometry().height()); }

void MainForm::setLeftTopTwips(int left, int top) { move(toPixels(left), toPixels(top)); }

}  // namespace kolva
