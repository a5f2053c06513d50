// The text viewer F2: a read-only window that shows one of the two help files.
#pragma once

#include <string>

#include "forms/form.h"

class QPlainTextEdit;

namespace kolva {

class Program;
class CommandButton;

class F2 : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 8175;
  static constexpr int ClientHeightTwips = 6870;

  explicit F2(Program& program);

  QPlainTextEdit* txtInfo;
  CommandButton* cmdOK;

  // The text of txtInfo, as plain text.
  void setText(const std::string& utf8);

  void cmdOK_Click();
  // The viewer never disabled the main window, so closing it leaves that window as it is.
  void Form_Unload() override;

 private:
  Program& m_program;
};

}  // namespace kolva
