/*
 * Checks the arithmetic of skiing without a scene: how a card's attributes and stamina become
 * parameters, and how SkierMotion turns those into angle and velocity at a fixed step. An angle of
 * 180 points straight down the slope, which is negative y. The last test covers the parsing of the
 * settings behind the conversion.
 */
#include <gtest/gtest.h>

#include "game/core/definitions/card_definitions.h"
#include "game/race/skier/skier_motion.h"
#include "game/race/skier/skier_parameters.h"

namespace game {
namespace {

constexpr float STEP = 1.f / 60;

class Motion : public testing::Test {
 protected:
  Motion() {
    parameters.ApplySkierAttributes({.speed = 200,
                                     .acceleration = 171,
                                     .agility = 80,
                                     .stamina = 100,
                                     .slope_speed = 0.5f,
                                     .turn_speed = 0.25f,
                                     .senzitivity = 1000,
                                     .min_stam_spend = 0.1f,
                                     .max_stam_spend = 0.3f,
                                     .min_speed = 150,
                                     .min_acceleration = 100,
                                     .min_agility = 80});
  }

  // The loop runs one step fewer than asked, because the last step is the one whose result is
  // returned.
  SkierMotion::Step Advance(int steps = 1, bool jumping = false) {
    while (--steps > 0) motion.Advance(parameters, {}, jumping, STEP);
    return motion.Advance(parameters, {}, jumping, STEP);
  }

  SkierParameters parameters;
  SkierMotion motion;
};

TEST_F(Motion, StaminaMovesTheCardBetweenItsBestAndItsWorst) {
  EXPECT_EQ(parameters.topSpeed, 20);
  EXPECT_EQ(parameters.sensitivity, 400);
  // The argument is the stamina spent. Half of 100 puts the top speed midway between 15 and 20,
  // and the acceleration midway between 2 and 6; spending more than is left stops at 0.
  parameters.ApplyStamina(50);
  EXPECT_FLOAT_EQ(parameters.topSpeed, 17.5f);
  EXPECT_FLOAT_EQ(parameters.acceleration, 4);
  parameters.ApplyStamina(500);
  EXPECT_EQ(parameters.currentStamina, 0);
  EXPECT_EQ(parameters.topSpeed, 15);
}

TEST_F(Motion, SpeedApproachesTheTopSpeedFromEitherSideAndNeverTurnsUphill) {
  Advance();
  EXPECT_FLOAT_EQ(motion.velocity.y, -6 * STEP);
  Advance(1500);
  EXPECT_NEAR(motion.velocity.y, -20, 0.01);
  // A top speed of zero stops the skier within one step, and the velocity does not swing over to
  // uphill.
  parameters.effectorTopSpeedModifier = 0;
  Advance();
  EXPECT_EQ(motion.velocity.y, 0);
}

TEST_F(Motion, AHardFlickTurnsTheWayItWent) {
  motion.Steer(300);
  // Steering is limited to 85 degrees either side of 180, so the target stops at 265 here and at
  // 95 below. At this agility a second turns the skier by 60 degrees.
  EXPECT_EQ(motion.targetAngle, 265);
  Advance(60);
  EXPECT_NEAR(motion.angle, 240, 0.01);
  EXPECT_GT(motion.velocity.x, 0);
  motion.Steer(-400);
  EXPECT_EQ(motion.targetAngle, 95);
}

TEST_F(Motion, TheGreaterOfTheTurnAndTheTraverseSetsTheTopSpeedExceptInTheAir) {
  motion = {.angle = 225, .targetAngle = 225};
  EXPECT_FLOAT_EQ(Advance().topSpeed, 15);
  motion = {.angle = 241, .targetAngle = 180};
  EXPECT_FLOAT_EQ(Advance().topSpeed, 10);
  EXPECT_EQ(Advance(60, true).topSpeed, 20);
  // In the air one second turns the skier by only 10 degrees, from 240 to 230.
  EXPECT_NEAR(motion.angle, 230, 0.01);
}

TEST_F(Motion, ATerrainSkillCountsOnlyOnItsTerrain) {
  parameters.effectorTopSpeedModifier = 0.6f;
  parameters.skillDeepSnowTopSpeedFactor = 0.5f;
  parameters.currentTerrain = TerrainType::DEEPSNOW;
  // The modifier alone gives 12, as on ice; the skill's 0.5 wins back half of the missing 8.
  EXPECT_FLOAT_EQ(Advance().topSpeed, 16);
  parameters.currentTerrain = TerrainType::ICE;
  EXPECT_FLOAT_EQ(Advance().topSpeed, 12);
}

TEST_F(Motion, TurningOnSnowCostsMoreStamina) {
  EXPECT_FLOAT_EQ(StaminaSpend(parameters, 45, false, 2, STEP), 0.4f + STEP);
  EXPECT_FLOAT_EQ(StaminaSpend(parameters, 45, true, 2, STEP), 2 * STEP);
  EXPECT_FLOAT_EQ(StaminaSpend(parameters, 0, false, 1, STEP), STEP);
}

TEST(PhysicsSettings, AreTakenWholeOrNotAtAll) {
  const std::string speed = "100;300;10;30", acceleration = "100;171;2;6";
  EXPECT_EQ(PhysicsSettings::Parse({speed, acceleration, "80;171;60;200;10", "spare"}), PhysicsSettings{});
  // Refused in turn are a missing number, a range of no width, a word and an infinity.
  for (const char* agility : {"80;171;60;200", "80;80;60;200;10", "80;171;x;200;10", "80;171;60;inf;10"}) {
    EXPECT_FALSE(PhysicsSettings::Parse({speed, acceleration, agility})) << agility;
  }
  EXPECT_FALSE(PhysicsSettings::Parse({speed, acceleration}));
}

}  // namespace
}  // namespace game
