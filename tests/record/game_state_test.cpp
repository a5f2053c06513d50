// The game state before start-up: everything zero, empty or false.
#include "record/game_state.h"

#include <gtest/gtest.h>

TEST(GameState, StartsZeroed) {
  kolva::GameState s;
  EXPECT_EQ(s.PlayerCount, 0);
  EXPECT_EQ(s.ThrowHistory.size(), 501u);
  EXPECT_EQ(s.UiText.size(), 201u);
  EXPECT_TRUE(s.Players[3].Name.empty());
}
