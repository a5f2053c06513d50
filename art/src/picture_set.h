// One background picture set: the main window, the chart, the last-six line and six panels.
#pragma once

#include <QImage>
#include <QString>
#include <array>

namespace kolva {

// Sizes of the controls the pictures lie under, in pixels.
inline constexpr int kBackWidth = 640;  // the client area is 633 x 557; a margin for frames
inline constexpr int kBackHeight = 560;
inline constexpr int kChartWidth = 609;
inline constexpr int kChartHeight = 237;
inline constexpr int kLineWidth = 609;
inline constexpr int kLineHeight = 21;
inline constexpr int kPanelWidth = 185;
inline constexpr int kPanelHeight = 57;

struct PictureSet {
  QString word;  // the file word: "basis", "sr" or "see"
  QImage back;
  QImage chart;
  QImage lastSix;
  std::array<QImage, 6> panel;
  std::array<QImage, 6> leaderPanel;
};

PictureSet makeBaseSet();
PictureSet makeStoneSet();
PictureSet makeSeaSet();

// Writes the 15 JPEG files of the set into the folder; false when a file cannot be written.
bool writePictureSet(const PictureSet& set, const QString& folder);
// Prints the contrast of the program's text colours on each picture; false when one is too low.
bool checkReadability(const PictureSet& set);

}  // namespace kolva
