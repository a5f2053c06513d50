// The base of the main window: fixed client size in twips and the enable switch of dialogs.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <vector>

#include "forms/key_target.h"

namespace kolva {

class MainForm : public QMainWindow, public KeyTarget {
  Q_OBJECT
 public:
  explicit MainForm(QWidget* parent = nullptr);
  ~MainForm() override;

  // Disabling takes away the menu bar, toolbars and client area and drops every key, while
  // the dialogs parented to this window stay usable (Qt would disable them too if the window
  // itself were disabled). While disabled, the window refuses to close and hands its
  // activation to the dialog that disabled it.
  void setFormEnabled(bool on);
  bool formEnabled() const { return m_formEnabled; }
  bool takesInput() const override { return m_formEnabled; }

  // The window's size is fixed by its client area (the central widget) and the menu bar.
  void setClientSizeTwips(int width, int height);
  // Outer size in twips: the frame the window manager gives the window, title and menu bar
  // included; where the platform reports no frame, the design's single border and caption.
  int outerWidthTwips() const;
  int outerHeightTwips() const;
  void setLeftTopTwips(int left, int top);

  // Told by each dialog of this window when it is shown: the dialog shown last is the one that
  // disables this window.
  void dialogShown(QWidget* dialog);
  // The window that takes the input while this one is disabled; nullptr when there is none.
  QWidget* inputWindow() const;
  // A top-level window without a parent that goes with this one.
  void ownWindow(QWidget* w) { m_ownWindows.emplace_back(w); }

 protected:
  // The window's unload, when a close request is accepted: the close box, Alt+F4, close().
  virtual void Form_Unload() {}
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  QWidget* lastShownDialog() const;
  void handActivationOn();

  bool m_formEnabled = true;
  QPointer<QWidget> m_disabledBy;
  // The dialogs by the time of their last show, the latest at the back.
  std::vector<QPointer<QWidget>> m_shown;
  std::vector<QPointer<QWidget>> m_ownWindows;
};

}  // namespace kolva
