// A program with its windows, prepared for throws without the whole start-up.
#pragma once

#include <QTest>
#include <memory>

#include "forms/fake_platform.h"
#include "forms/image_list.h"
#include "record/game_state.h"
#include "window/f1_main_window.h"
#include "window/f7_dice_entry.h"
#include "window/program.h"

namespace kolva {

// Start-up's values that throws rely on, without reading settings or language files.
struct ThrowsFixture {
  // The program is built from references to the platform and the state. Members are destroyed in
  // reverse order, so with program declared last it goes first, while both still exist.
  FakePlatform platform;
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  std::unique_ptr<Program> program;

  explicit ThrowsFixture(std::int16_t gameType) {
    program = std::make_unique<Program>(*state, platform);
    GameState& s = *state;
    // The same table that the start-up test expects; start() is never called here, so a change to
    // these defaults has to be made in both places.
    const float expected[13] = {0,     0,     2.8f,  5.6f, 8.3f, 11.1f, 13.9f,
                                16.7f, 13.9f, 11.1f, 8.3f, 5.6f, 2.8f};
    for (int k = 0; k <= 12; ++k) s.ExpectedPercent[static_cast<std::size_t>(k)] = expected[k];
    s.EventHotkeys = {0, 'P', 'H', 'W', 'B'};
    s.GameType = gameType;
    s.BarbarianWindowEnabled = Yes;
    s.LastSixVisible = Yes;
    s.RedGreenContrast = 1;
    s.PlayerCount = 4;
    for (int n = 1; n <= 6; ++n) {
      s.Players[static_cast<std::size_t>(n)].Settlements = 2;
      s.Players[static_cast<std::size_t>(n)].Active = yesNo(n <= 4);
    }
    const char* chart[] = {"Anzahl", "Anteil",       "Anz.",   "Erwartet",      "Politik",
                           "Handel", "Wissenschaft", "Schiff", "Letzte Würfe:", "Würfe"};
    // Texts 17 to 26 take the ten entries in order: 17 is chart[0], "Anzahl", and 26 is chart[9],
    // "Würfe".
    for (int n = 17; n <= 26; ++n) s.UiText[static_cast<std::size_t>(n)] = chart[n - 17];
    s.UiText[106] = "Den letzten Wurf wirklich rückgängig machen?";
    F7& f7 = *program->f7;
    f7.setKeyPreview(true);
    const ImageList& dice = ImageList::of(ImageListId::W);
    for (std::size_t i = 0; i < 6; ++i) {
      f7.picRW[i]->setPicture(dice.picture(static_cast<int>(i) + 1));
      f7.picSW[i]->setPicture(dice.picture(static_cast<int>(i) + 7));
    }
    for (std::size_t i = 0; i < 4; ++i) {
      f7.picEW[i]->setPicture(dice.picture(static_cast<int>(i) + 13));
      // The labels count from 0 and the hotkeys from 1, so label 0 shows 'P'.
      f7.lblHotkeyShow[i]->setCaption(QString(QChar(s.EventHotkeys[i + 1])));
    }
    program->f1->picWurfel[2]->setVisible(gameType != GameTypeBase);
    program->f1->show();
    // Drawn last, once the texts, percentages and game type it may use are in place.
    program->DrawDiceStatistics();
  }

  F1& f1() { return *program->f1; }
  F7& f7() { return *program->f7; }
};

// Whether a picture area shows picture n of imlW.
inline bool shows(const PictureArea* p, int n) {
  // Copies of a QPixmap share their cache key until one is changed, so this asks whether the area
  // holds the list's own picture, not one that merely looks the same. After the constructor,
  // picSW[2] shows picture 9.
  return p->picture().cacheKey() == ImageList::of(ImageListId::W).picture(n).cacheKey();
}

}  // namespace kolva
