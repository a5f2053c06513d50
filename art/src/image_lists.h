// The image lists and single pictures of the program's windows, each drawn as a PNG strip.
#pragma once

#include <QImage>

namespace kolva {

// Pictures side by side, left to right, picture 1 first.
QImage makeDiceList();      // 19 pictures of 31 x 31
QImage makeIconList();      // 11 pictures of 16 x 16
QImage makeGameTypeList();  // 5 pictures of 48 x 48
QImage makeToolbarList();   // 11 pictures of 24 x 24

QImage makeLogo(int size);  // the program's emblem, 100 x 100 in the About window
QImage makeArrow();         // 32 x 32, pointing right
QImage makeWinner();        // 55 x 55 trophy

}  // namespace kolva
