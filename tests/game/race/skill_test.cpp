/*
 * Checks skills from their text definitions to their effect on the skier's parameters. Equip
 * attaches them to a skier, game events trigger them, and the tests read the top speed factor as a
 * percentage while time runs.
 */
#include "game/race/game_events.h"
#include "game/race/skier/skier_parameters.h"
#include "game/race/skills/skill_component.h"
#include "game/race/track/track.h"
#include "support/engine_test.h"

namespace game {
namespace {

class Skills : public engine::EngineTest {
 protected:
  void Equip(const std::vector<std::string>& definitions) {
    SkillApplicator::ApplySkills(*engine::Object::Create("Skier"), definitions, parameters, track);
  }

  int SpeedPercent() const { return engine::RoundToInt(parameters.skillTopSpeedFactor * 100); }

  SkierParameters parameters;
  TrackCounters track;
};

TEST_F(Skills, ATimedSkillIsNeitherExtendedNorRepeatedUntilItHasCooledDown) {
  Equip({"{ 4 : 0 , 31 : 10, 21:2, 22: 5, 99: 1}"});
  GameEvents::OnPassGate.Raise();
  Seconds(1);
  // The gate after one second does not prolong the effect, which is gone at 2.1 seconds; the gate
  // at that moment comes during the cooldown and does nothing. Five seconds later a gate works
  // again.
  GameEvents::OnPassGate.Raise();
  EXPECT_EQ(SpeedPercent(), 10);
  Seconds(1.1f);
  GameEvents::OnPassGate.Raise();
  EXPECT_EQ(SpeedPercent(), 0);
  Seconds(5);
  GameEvents::OnPassGate.Raise();
  EXPECT_EQ(SpeedPercent(), 10);
}

TEST_F(Skills, ATerrainSkillEndsWithItsTerrainAndNeverStacks) {
  Equip({"{7:0, 31:10}"});
  GameEvents::OnIceEnter.Raise();
  GameEvents::OnIceEnter.Raise();
  EXPECT_EQ(SpeedPercent(), 10);
  GameEvents::OnIceExit.Raise();
  GameEvents::OnIceExit.Raise();
  EXPECT_EQ(SpeedPercent(), 0);
}

TEST_F(Skills, AnInvokerRepeats) {
  Equip({"{1:0, 31:10, 21:2, 23:8}"});
  GameEvents::OnStart.Raise();
  Seconds(1);
  // Read at 1, 5, 9, 13 and 17 seconds: with 23:8 the effect starts at 0, 8 and 16 and lasts two
  // seconds.
  for (const int percent : {10, 0, 10, 0, 10}) {
    EXPECT_EQ(SpeedPercent(), percent);
    Seconds(4);
  }
}

TEST_F(Skills, AMalformedSkillIsSkippedAndTheOthersStillCount) {
  Equip({"", "{1:0, 31}", "{1:0, 31:fast}", "{1:0, 31:1, 23:0}", "{31:2}", "{1:0, 31:7}"});
  GameEvents::OnStart.Raise();
  // Only the last definition counts: neither the 1 nor the 2 of the others is added.
  EXPECT_EQ(SpeedPercent(), 7);
  EXPECT_EQ(TakeErrors().size(), 4);
}

TEST(SkillCondition, HoldsAtMultiplesAndSurvivesAZeroDivisor) {
  const ConditionComponent everyThird{ConditionComponent::ConditionVariable::PASSGATE, 3};
  EXPECT_TRUE(everyThird.CheckCondition({.passGates = 6}));
  EXPECT_FALSE(everyThird.CheckCondition({.passGates = 4}));
  // As a whole number 0.5 is zero, and the condition must then be false instead of dividing by it.
  EXPECT_FALSE((ConditionComponent{.value = 0.5f}.CheckCondition({.passGates = 4})));
}

}  // namespace
}  // namespace game
