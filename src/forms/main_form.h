// The base of the main window: fixed client size in twips and the enable switch of dialogs.
#pragma once

#include <QMainWindow>

#include "forms/key_target.h"

namespace kolva {

class MainForm : public QMainWindow, public KeyTarget {
  Q_OBJECT
 public:
  explicit MainForm(QWidget* parent = nullptr);

  // Disabling takes away the menu bar, toolbars and client area and drops every key, while
  // the dialogs parented to this window stay usable (Qt would disable them too if the window
  // itself were disabled).
  void setFormEnabled(bool on);
  bool formEnabled() const { return m_formEnabled; }
  bool takesInput() const override { return m_formEnabled; }

  // The window's size is fixed by its client area (the central widget) and the menu bar.
  void setClientSizeTwips(int width, int height);
  // Outer size in twips, frame, title and menu bar included; a plain single border and caption
  // are counted where the platform draws no frame.
  int outerWidthTwips() const;
  int outerHeightTwips() const;
  void setLeftTopTwips(int left, int top);

 private:
  bool m_formEnabled = true;
};

}  // namespace kolva
