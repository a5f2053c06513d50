// Writing a background picture set and checking that the program's texts stay readable on it.
#include "picture_set.h"

#include <QColor>
#include <cstdio>

#include "paint_kit.h"

namespace kolva {

// Writes a finished picture set to disk and, separately, measures whether text can be read on it.
// Writing tries each file even if an earlier one failed. The check works on the images in memory,
// so it does not depend on the files and does not see the effect of JPEG compression.
bool writePictureSet(const PictureSet& set, const QString& folder) {
  const QString stem = folder + "/" + set.word;
  bool ok = saveJpeg(set.back, stem + "_back.jpg");
  ok = saveJpeg(set.chart, stem + "_picw.jpg") && ok;
  ok = saveJpeg(set.lastSix, stem + "_last6.jpg") && ok;
  for (int i = 0; i < 6; ++i) {
    // Panels are counted from 0 in the arrays but from 1 in the file names.
    const QString n = QString::number(i + 1);
    ok = saveJpeg(set.panel[i], stem + "_s" + n + ".jpg") && ok;
    ok = saveJpeg(set.leaderPanel[i], stem + "_s" + n + "_high.jpg") && ok;
  }
  return ok;
}

namespace {

// Points into the set's own images instead of copying them, so a Check must not outlive the set.
struct Check {
  const char* what;
  const QImage* image;
  QRect region;
  QColor text;
  double minimum;  // 4.5 for small text, 3 for large bold digits
};

}  // namespace

bool checkReadability(const PictureSet& set) {
  const QColor chartText(232, 232, 232);
  const QColor leader(255, 255, 0);
  const QColor other(204, 153, 0);
  // The chart is measured in two parts, left and right of its dividing line, so that a dark part
  // cannot make up for a bright one in the mean.
  std::vector<Check> checks = {
      {"chart rows", &set.chart, QRect(0, 18, 500, 219), chartText, 4.5},
      {"chart panel", &set.chart, QRect(502, 18, 107, 219), chartText, 4.5},
      {"last six", &set.lastSix, set.lastSix.rect(), chartText, 4.5},
      {"back bottom", &set.back, QRect(0, 440, 633, 117), Qt::white, 4.5},
  };
  for (int i = 0; i < 6; ++i) {
    checks.push_back({"panel", &set.panel[i], QRect(1, 16, 110, 40), other, 3.0});
    checks.push_back({"leader panel", &set.leaderPanel[i], QRect(1, 16, 110, 40), leader, 3.0});
    checks.push_back(
        {"leader panel, plain text", &set.leaderPanel[i], QRect(1, 16, 110, 40), other, 2.6});
  }
  bool ok = true;
  for (const Check& c : checks) {
    // For example, the chart's text grey has a luminance of about 0.81, so a limit of 4.5 lets the
    // mean behind it rise to about 0.14.
    const double ratio = contrastRatio(luminance(c.text), meanLuminance(*c.image, c.region));
    const bool good = ratio >= c.minimum;
    ok = ok && good;
    if (!good) {
      std::printf("%-5s %-26s contrast %.2f (needs %.1f)\n", qPrintable(set.word), c.what, ratio,
                  c.minimum);
    }
  }
  // Printed for information, from the first pair of panels; it has no influence on the result.
  const double plain = meanLuminance(set.panel[0], set.panel[0].rect());
  const double high = meanLuminance(set.leaderPanel[0], set.leaderPanel[0].rect());
  std::printf("%-5s panel luminance plain %.3f, leader %.3f\n", qPrintable(set.word), plain, high);
  return ok;
}

}  // namespace kolva
