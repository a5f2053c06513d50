// The picture cutting tool frmPG.
#include "window/frm_pg.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPixmap>

#include "forms/command_button.h"
#include "forms/picture_area.h"
#include "forms/text_box.h"
#include "forms/twips.h"
#include "record/safe_writer.h"
#include "window/f1_main_window.h"
#include "window/program.h"

namespace kolva {

std::optional<int> WholeNumber(const QString& typed) {
  bool ok = false;
  const int v = typed.trimmed().toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return v;
}

std::optional<QImage> CutRectangle(const QImage& picture, int x, int y, int w, int h) {
  if (picture.isNull() || w <= 0 || h <= 0 || x < 0 || y < 0) return std::nullopt;
  // Compared in 64 bits so that a huge width cannot wrap round into the picture.
  if (static_cast<long long>(x) + w > picture.width() ||
      static_cast<long long>(y) + h > picture.height())
    return std::nullopt;
  return picture.copy(x, y, w, h);
}

namespace {
const char* const SourceFile = "see_back.jpg";
const char* const ExportFile = "EXPORT.BMP";

TextBox* box(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* t = new TextBox(parent);
  t->setObjectName(name);
  placeTwips(t, left, top, width, height);
  return t;
}

CommandButton* button(QWidget* parent, const char* name, const char* caption, int left, int top,
                      int width, int height) {
  auto* b = new CommandButton(parent);
  b->setObjectName(name);
  b->setCaption(QString::fromLatin1(caption));
  placeTwips(b, left, top, width, height);
  return b;
}
}  // namespace

FrmPG::FrmPG(Program& program)
    : Form(*program.f1, ClientWidthTwips, ClientHeightTwips), m_program(program) {
  setObjectName("frmPG");
  setWindowTitle(QStringLiteral("Form1"));

  picPG = new PictureArea(this);
  picPG->setObjectName("picPG");
  placeTwips(picPG, 90, 120, 13095, 9195);
  // GetIt cuts from anywhere in the picture, also where the area does not show it.
  picPG->setKeepsWholePicture(true);
  picPG2 = new PictureArea(picPG);
  picPG2->setObjectName("picPG2");
  placeTwips(picPG2, 720, 3030, 11715, 5385);

  Text1 = box(this, "Text1", 8970, 9510, 585, 315);
  Text2 = box(this, "Text2", 8970, 9900, 615, 285);
  Text3 = box(this, "Text3", 9720, 9510, 465, 285);
  Text4 = box(this, "Text4", 9720, 9900, 465, 285);

  cmdLoad = button(this, "cmdLoad", "Load", 930, 9750, 1485, 435);
  cmdLoad->onClick = [this] { cmdLoad_Click(); };
  cmdGetIt = button(this, "cmdGetIt", "GetIt", 3900, 9780, 1605, 405);
  cmdGetIt->onClick = [this] { cmdGetIt_Click(); };
  cmdSave = button(this, "cmdSave", "Save", 6570, 9810, 1875, 375);
  cmdSave->onClick = [this] { cmdSave_Click(); };
}

void FrmPG::cmdLoad_Click() {
  // An unreadable file keeps the picture that was there.
  picPG->setPicture(std::string(SourceFile));
}

void FrmPG::cmdGetIt_Click() {
  const auto x = WholeNumber(Text1->text());
  const auto y = WholeNumber(Text2->text());
  const auto w = WholeNumber(Text3->text());
  const auto h = WholeNumber(Text4->text());
  if (!x || !y || !w || !h) return;
  const auto cut = CutRectangle(picPG->picture().toImage(), *x, *y, *w, *h);
  if (!cut) return;
  picPG->clearDrawing();
  picPG2->resize(*w, *h);
  picPG2->clearDrawing();
  picPG2->setPicture(QPixmap::fromImage(*cut));
}

void FrmPG::cmdSave_Click() {
  // The bitmap is made in memory and goes through the safe writer like every file; a failure
  // keeps the old file and, as the tool always did, says nothing.
  QByteArray bitmap;
  QBuffer buffer(&bitmap);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "bmp");
  if (!writer.write(picPG2->rendered().convertToFormat(QImage::Format_RGB888))) return;
  WriteFileSafely(ExportFile, std::string_view(bitmap.constData(), std::size_t(bitmap.size())));
}

void FrmPG::Form_Unload() { hide(); }

}  // namespace kolva
