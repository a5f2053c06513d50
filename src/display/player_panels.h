// The six player panels: clamp, leaders, pictures, icon row, texts and the winner test.
#pragma once

#include <array>
#include <string>

#include "forms/canvas.h"
#include "record/game_state.h"

namespace kolva {

constexpr int PanelWidth = 185;
constexpr int PanelHeight = 57;

constexpr Colour LeaderColour = Colour::fromBgr(0x00FFFF);
constexpr Colour PanelColour = Colour::fromBgr(0x0099CC);

// Where the panels are drawn: panel k (0..5) shows slot k + 1.
class PlayerPanelSurfaces {
 public:
  virtual ~PlayerPanelSurfaces() = default;
  // Makes the file the panel's background picture; false when it is missing or unreadable.
  virtual bool loadPicture(int panel, const std::string& file) = 0;
  virtual Canvas& canvas(int panel) = 0;
};

struct PanelRefresh {
  // False when a panel picture could not be loaded: the later panels were not drawn and the
  // winner test did not run.
  bool complete = false;
  // The winner test fired: WinnerMode is set and the standings are to be shown.
  bool announceWinner = false;
};

// Slot i (1..6) leads when no slot has more points; element 0 is unused.
using LeaderFlags = std::array<bool, 7>;

LeaderFlags FindLeaders(const GameState& state);

// "img/<set word>_s<slot>[_high].jpg".
std::string PanelPictureFile(const GameState& state, int slot, bool leads);

// Clears the panel's drawing, then draws the icon row and the three texts of the slot.
void DrawPlayerPanel(const GameState& state, int slot, bool leads, Canvas& canvas);

// The plain part of the panel refresh: the clamp stored back, the leaders, the six panels and
// the winner test. Enabling the action menu's buttons and showing the standings is the caller's.
PanelRefresh DrawPlayerPanels(GameState& state, PlayerPanelSurfaces& panels);

}  // namespace kolva
