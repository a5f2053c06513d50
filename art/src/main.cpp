// Draws every picture of the program and writes them into data/img/ and art/lists/.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "image_lists.h"
#include "paint_kit.h"
#include "picture_set.h"
#include "preview.h"

using namespace kolva;

namespace {

// Runs the whole generation in one pass. The image lists are drawn first and saved as PNG files
// together with a Qt resource file naming them; then the three background sets are built, written
// as JPEG files and checked for readable text. A second argument adds enlarged proofs, which reuse
// the same lists and sets in memory. A failed write or check is remembered while the work goes on,
// and the exit code reports it at the end: 0 for success, 1 for a failure, 2 for a missing
// argument.
bool writeQrc(const QString& path, const QStringList& files) {
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QString text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/images\">\n";
  for (const QString& f : files) text += "    <file>" + f + "</file>\n";
  text += "  </qresource>\n</RCC>\n";
  // The length is compared in UTF-8 bytes, because that is what write returns; the number of
  // characters can be smaller.
  return out.write(text.toUtf8()) == text.toUtf8().size();
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs this object before text can be drawn. It also takes Qt's own options out of argc and
  // argv, so the count below sees the remaining ones.
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <source folder> [preview folder]\n", argv[0]);
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  const QString img = root + "/data/img";
  const QString lists = root + "/art/lists";
  QDir().mkpath(img);
  QDir().mkpath(lists);

  ImageLists l;
  l.dice = makeDiceList();
  l.icons = makeIconList();
  l.gameType = makeGameTypeList();
  l.toolbar = makeToolbarList();
  l.logo = makeLogo(100);
  l.arrow = makeArrow();
  l.winner = makeWinner();
  bool ok = true;
  // Names and images are paired by position, so both lists must keep the same order and length.
  const QStringList files = {"imlW.png", "imlIcons.png", "imlGameType.png", "imlToolbar.png",
                             "logo.png", "arrow.png",    "winner.png"};
  const QImage* images[] = {&l.dice, &l.icons, &l.gameType, &l.toolbar,
                            &l.logo, &l.arrow, &l.winner};
  // savePng stands before ok, so it runs even after an earlier failure; the other way round, the
  // rest of the files would be skipped.
  for (int i = 0; i < files.size(); ++i) ok = savePng(*images[i], lists + "/" + files[i]) && ok;
  ok = writeQrc(lists + "/images.qrc", files) && ok;

  const std::vector<PictureSet> sets = {makeBaseSet(), makeStoneSet(), makeSeaSet()};
  bool readable = true;
  for (const PictureSet& s : sets) {
    ok = writePictureSet(s, img) && ok;
    readable = checkReadability(s) && readable;
  }

  if (argc >= 3) {
    const QString preview = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(preview);
    QImage panels(633 * 2, 126 * 2 * int(sets.size()), QImage::Format_RGB32);
    QPainter pp(&panels);
    int row = 0;
    for (const PictureSet& s : sets) {
      const QImage proof = mainWindowProof(s, l);
      ok = savePng(proof, preview + "/window_" + s.word + ".png") && ok;
      // Cuts out rows 62 to 187 of the proof. The panels lie there, from 36 + 30 for the toolbar
      // strip down to row 186, and are shown at double size.
      pp.drawImage(0, 252 * row++, proof.copy(0, 62, 633, 126).scaled(1266, 252));
    }
    pp.end();
    ok = savePng(panels, preview + "/panels_zoom.png") && ok;
    const QImage sheet = contactSheet(sets, l);
    ok = savePng(sheet, preview + "/contact_sheet.png") && ok;
    {
      // The icons pixel by pixel, on the light ground of a button and the dark one of a panel.
      QImage zoom(l.icons.width() * 8, 16 * 8 * 2, QImage::Format_RGB32);
      zoom.fill(QColor(240, 240, 240));
      QPainter zp(&zoom);
      zp.fillRect(0, 128, zoom.width(), 128, QColor(40, 26, 16));
      // The default scaling does not smooth, so each icon pixel becomes a sharp 8 x 8 square.
      const QImage big = l.icons.scaled(l.icons.size() * 8);
      zp.drawImage(0, 0, big);
      zp.drawImage(0, 128, big);
      zp.end();
      ok = savePng(zoom, preview + "/icons_zoom.png") && ok;
    }
    // The image lists alone, at a size a person can judge them by.
    const int listsTop = 400 * int(sets.size());
    ok = savePng(sheet.copy(0, listsTop, sheet.width(), sheet.height() - listsTop),
                 preview + "/contact_lists.png") &&
         ok;
  }
  if (!readable) std::fprintf(stderr, "some text would be hard to read; see above\n");
  return ok && readable ? 0 : 1;
}
