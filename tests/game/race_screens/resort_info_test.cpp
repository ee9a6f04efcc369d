/*
 * Checks which rows of a long ranking are shown in brief: at most five, namely the leader and a
 * run of four around the player, shifted where the table's start or end is near.
 */
#include "game/race_screens/ranking/resort_info.h"

#include <gtest/gtest.h>

#include "game/core/profile/profile.h"

namespace game {
namespace {

TEST(RankExcerpt, HoldsTheLeaderAndTheRowsAroundThePlayer) {
  struct Case {
    int rows;
    int playerIndex;
    std::vector<int> excerpt;
  };
  const Case cases[] = {{20, 9, {0, 7, 8, 9, 10}},
                        {20, 4, {0, 2, 3, 4, 5}},
                        {6, 5, {0, 2, 3, 4, 5}},
                        {20, 3, {0, 1, 2, 3, 4}},
                        {20, -1, {0, 1, 2, 3, 4}},
                        {3, 2, {0, 1, 2}},
                        {1, 0, {0}},
                        {0, -1, {}}};
  for (const auto& [rows, playerIndex, expected] : cases) {
    RankTable table(rows);
    // Consecutive ids put the player in row playerIndex; with -1 the first row already has the
    // next id, so the player is absent.
    for (int i = 0; i < rows; ++i) table[i].id_user = Profile::Id + i - playerIndex;
    std::vector<int> indices;
    for (const auto& row : TrackInfo::GetFilteredTrackTimes(table)) indices.push_back(row.idxInTable);
    EXPECT_EQ(indices, expected) << "player " << playerIndex << " of " << rows;
  }
}

}  // namespace
}  // namespace game
