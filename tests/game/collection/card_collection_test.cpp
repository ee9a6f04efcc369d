/*
 * Checks how the player's cards are completed from the definitions and which skier is picked for a
 * track. The fixture fills the definition tables and then has DataHolder process them, in that
 * order, because the processing works on what is already there. The choice test adds one source
 * after another without removing the earlier ones, so each step shows that the new source outranks
 * those before it.
 */
#include "game/collection/cards/card_collection.h"

#include "game/collection/reward_type.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/track_holder.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// Six skiers of the first discipline, as in the registry: 1 to 3 are technicians and 4 to 6 sprinters, each
/// in tiers 1 to 3. A card's id is ten times the skier plus the level.
class CardCollectionTest : public GameTest {
 protected:
  CardCollectionTest() {
    for (int skier = 1; skier <= 6; ++skier) {
      // Level 2 is put in before level 1, so nothing can lean on the order of insertion.
      for (const int level : {2, 1}) {
        const int id = 10 * skier + level;
        DataHolder::definitionCardsMap[id] = {
            .id_skier = skier, .id_card = id, .tier = (skier - 1) % 3 + 1, .level = level, .type_skier = 1};
      }
    }
    DataHolder::ProcessCardDefinitionData();
    // The resort of this track names skier 4, a sprinter, as its recommendation.
    DataHolder::definitionResorts = {
        {.id_resort = 1, .id_track = track.trackId, .character_specialization = 4}};
    DataHolder::ProcessResortsDefinition();
  }

  // Gives 0 when no skier can be chosen, since that is the id of an empty card.
  int Choice(bool useCurrentSkier = false, const std::vector<CardData>& eventCards = {}) const {
    return Profile::GetSkierForTrack(track, useCurrentSkier, eventCards).value_or(CardData()).id_card;
  }

  const TrackData track{.trackId = 101, .discipline = 1};
};

TEST_F(CardCollectionTest, ReportedCardsComeFirstAndTheRestAreLocked) {
  const auto card = [](int id, bool unlocked, bool owned) {
    return FieldsAre(id, testing::_, unlocked, owned, testing::_);
  };
  // Card 31 is at level 1 with a count of 0, so it is unlocked but not owned; 22 has the same
  // count but is owned through its level. 999 has no definition and is dropped with an error.
  // Skiers 1, 4 and 6 were not reported and follow as locked cards of level 1.
  EXPECT_THAT(CompleteCards({{51, 3}, {31, 0}, {999, 1}, {22, 0}}),
              ElementsAre(card(51, true, true), card(31, true, false), card(22, true, true),
                          card(11, false, false), card(41, false, false), card(61, false, false)));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("999")));
}

TEST_F(CardCollectionTest, EachWayToChooseASkierYieldsToAStrongerOne) {
  EXPECT_EQ(Choice(), 0);

  Profile::Cards = CompleteCards({{41, 1}, {11, 1}, {21, 1}, {51, 1}, {61, 0}});
  // Skier 3 has a higher tier but no card here, so skier 2 is the best technician.
  EXPECT_EQ(Choice(), 21) << "the best of the first specialization";

  Make("GameManager: {}")->Get<GameManager>()->CurrentResortID = 1;
  // Skier 6 would be the stronger sprinter, but a count of 0 means that card 61 is not owned.
  EXPECT_EQ(Choice(), 51) << "the best owned one like the recommended skier";

  DataHolder::SetSkierForTrack(track.trackId, 1);
  EXPECT_EQ(Choice(), 11) << "the saved choice";

  DataHolder::currentUserPlayer = std::make_shared<Player>();
  DataHolder::currentUserPlayer->id_card = 41;
  // The current player's card counts only when the caller asks for it; otherwise the saved choice
  // stands.
  EXPECT_EQ(Choice(false), 11);
  EXPECT_EQ(Choice(true), 41) << "the current skier";

  const CardData barred{.id_card = 51, .isPlayable = false};
  EXPECT_EQ(Choice(true, {barred, {.id_card = 21, .isPlayable = true}}), 21) << "an event's playable card";
  // When no event card is playable, the choice falls back to the current skier.
  EXPECT_EQ(Choice(true, {barred}), 41);
}

TEST(RewardType, IsReadFromAnExactNameOrANumber) {
  EXPECT_EQ(ParseRewardType("gems"), RewardType::gems);
  EXPECT_EQ(ParseRewardType("3"), RewardType::cards);
  // Wrong case, a number without a type and empty text all give no value instead of a default.
  for (const char* text : {"Gems", "7", ""}) EXPECT_EQ(ParseRewardType(text), std::nullopt) << text;
}

}  // namespace
}  // namespace game
