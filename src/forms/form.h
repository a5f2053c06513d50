// The base of every dialog: a fixed-size window, over the main window or of its own, shown and
// hidden.
#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include "forms/key_target.h"

class QEventLoop;

namespace kolva {

class MainForm;

class Form : public QWidget, public KeyTarget {
  Q_OBJECT
 public:
  // A dialog stands over the main window: parented to it, kept above it by the window manager.
  // A window of its own is placed and stacked by the window manager like any other window;
  // the main window still owns it.
  enum class Placement { OverMain, OwnWindow };

  // Created hidden.
  Form(MainForm& main, int clientWidthTwips, int clientHeightTwips,
       Placement placement = Placement::OverMain);
  ~Form() override;

  MainForm& mainForm() const { return m_main; }

  // Hides QWidget's own: titles carry names and language texts, shown exactly as they stand.
  void setWindowTitle(const QString& title);

  void setClientSizeTwips(int width, int height);
  int outerWidthTwips() const;
  int outerHeightTwips() const;
  void setLeftTopTwips(int left, int top);
  int leftTwips() const;
  int topTwips() const;

  // Enter clicks the focused button, else the default button; Esc clicks the cancel button.
  // Either key still reaches the key handlers first.
  void setDefaultButton(QAbstractButton* b) { m_default = b; }
  void setCancelButton(QAbstractButton* b) { m_cancel = b; }
  // Off for a window whose key handler gives Enter its meaning: no button is pressed by it.
  void setEnterPressesFocusedButton(bool on) { m_enterPressesFocused = on; }

  // Shows the window modally and returns when it is hidden.
  void showModal();

  // Closing through the window frame: by default hides the window and enables the main window,
  // so the main window is never left disabled. A window may do more or else.
  virtual void Form_Unload();

  bool defaultKey(QKeyEvent& e) override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  MainForm& m_main;
  QPointer<QAbstractButton> m_default;
  QPointer<QAbstractButton> m_cancel;
  bool m_enterPressesFocused = true;
  QEventLoop* m_modalLoop = nullptr;
};

}  // namespace kolva
