// The picture cutting tool frmPG: cuts a rectangle out of a background picture and saves it.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "forms/form.h"

namespace kolva {

class Program;
class PictureArea;
class TextBox;
class CommandButton;

// The whole number typed in a box: optional blanks around an optional sign and digits; nullopt
// for anything else, also an empty box or a number too large for an int.
std::optional<int> WholeNumber(const QString& typed);

// The part of the picture from x, y of size w x h; nullopt when the picture is empty, the size
// is not positive or the rectangle reaches outside the picture.
std::optional<QImage> CutRectangle(const QImage& picture, int x, int y, int w, int h);

// No command of the program opens this tool; it is kept for making pictures by hand.
class FrmPG : public Form {
  Q_OBJECT
 public:
  static constexpr int ClientWidthTwips = 13320;
  static constexpr int ClientHeightTwips = 10545;

  explicit FrmPG(Program& program);

  PictureArea* picPG;
  PictureArea* picPG2;
  TextBox* Text1;
  TextBox* Text2;
  TextBox* Text3;
  TextBox* Text4;
  CommandButton* cmdLoad;
  CommandButton* cmdGetIt;
  CommandButton* cmdSave;

  // Each ignores, without a message, what it cannot do: a box without a whole number, no
  // picture loaded, a rectangle reaching outside the picture, a file that cannot be read or
  // written.
  void cmdLoad_Click();
  void cmdGetIt_Click();
  void cmdSave_Click();
  // It never disabled the main window, so closing it leaves that window as it is.
  void Form_Unload() override;

 private:
  Program& m_program;
};

}  // namespace kolva
