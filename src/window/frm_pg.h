// The picture cutting tool frmPG: cuts a rectangle out of a background picture and saves it.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace kolva {

// The whole number typed in a box: optional blanks around an optional sign and digits; nullopt
// for anything else, also an empty box or a number too large for an int.
std::optional<int> WholeNumber(const QString& typed);

// The part of the picture from x, y of size w x h; nullopt when the picture is empty, the size
// is not positive or the rectangle reaches outside the picture.
std::optional<QImage> CutRectangle(const QImage& picture, int x, int y, int w, int h);

}  // namespace kolva
