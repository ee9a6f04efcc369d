/*
 * Turns a card's attribute points into physical values and adjusts them for stamina and terrain.
 * PhysicsSettings::Parse reads the ranges that ApplySkierAttributes maps the points through.
 * ApplyStamina then blends the current values between their tired and rested ends, while
 * ApplyEffectorSkill works out terrain factors on request and stores nothing.
 */
#include "game/race/skier/skier_parameters.h"

#include "engine/core/math.h"
#include "game/core/definitions/card_definitions.h"
#include "game/race/number_text.h"

namespace game {
namespace {

constexpr float MIN_SENSITIVITY = 1;
constexpr float MAX_SENSITIVITY = 400;
constexpr float MIN_TERRAIN_FACTOR = 0.001f;

std::optional<AttributeRange> ParseRange(const std::vector<std::string_view>& parts) {
  if (parts.size() < 4) return std::nullopt;
  const auto minPoints = ParseFinite<int>(parts[0]);
  const auto maxPoints = ParseFinite<int>(parts[1]);
  const auto minPhysics = ParseFinite<float>(parts[2]);
  const auto maxPhysics = ParseFinite<float>(parts[3]);
  // Equal point bounds are refused because Map divides by their difference.
  if (!minPoints || !maxPoints || !minPhysics || !maxPhysics || minPoints == maxPoints) return std::nullopt;
  return AttributeRange{*minPoints, *maxPoints, *minPhysics, *maxPhysics};
}

}  // namespace

// In the default speed range, 200 points give (200 - 100) * (30 - 10) / (300 - 100) + 10 = 20.
float AttributeRange::Map(int points) const {
  return Helper2D::Map(static_cast<float>(points), static_cast<float>(minPoints),
                       static_cast<float>(maxPoints), minPhysics, maxPhysics);
}

std::optional<PhysicsSettings> PhysicsSettings::Parse(const std::vector<std::string>& rows) {
  if (rows.size() < 3) return std::nullopt;
  // The agility row carries a fifth field, the turning rate in the air, so its parts are kept for
  // a second use. One bad row rejects the whole set.
  const auto agilityParts = engine::Split(rows[2], ';');
  const auto speed = ParseRange(engine::Split(rows[0], ';'));
  const auto acceleration = ParseRange(engine::Split(rows[1], ';'));
  const auto agility = ParseRange(agilityParts);
  const auto jumpTechnique = agilityParts.size() > 4 ? ParseFinite<float>(agilityParts[4]) : std::nullopt;
  if (!speed || !acceleration || !agility || !jumpTechnique) return std::nullopt;
  return PhysicsSettings{*speed, *acceleration, *agility, *jumpTechnique};
}

// The reset also clears skill addends and terrain factors, so skills have to be applied after this
// call. The static settings are untouched.
void SkierParameters::ApplySkierAttributes(const DefinitionCard& card) {
  *this = {};
  minStamSpeed = settings.speed.Map(card.min_speed);
  topSpeed = maxStamSpeed = settings.speed.Map(card.speed);
  minStamAcceleration = settings.acceleration.Map(card.min_acceleration);
  acceleration = maxStamAcceleration = settings.acceleration.Map(card.acceleration);
  minStamAngleStep = settings.agility.Map(card.min_agility);
  angleStep = maxStamAngleStep = settings.agility.Map(card.agility);
  currentStamina = stamina = static_cast<float>(card.stamina);
  minStamSpend = card.min_stam_spend;
  maxStamSpend = card.max_stam_spend;
  basicSlopeSpeedMultiplier = card.slope_speed;
  basicTurnSpeedMultiplier = card.turn_speed;
  sensitivity = std::clamp(card.senzitivity, MIN_SENSITIVITY, MAX_SENSITIVITY);
}

// Spending 2.5 of 10 leaves a fraction of 0.75, so a top speed ranging from 10 to 20 becomes 17.5.
// Stamina stops at zero, where the lowest values apply.
void SkierParameters::ApplyStamina(float subtractValue) {
  currentStamina = std::max(0.f, currentStamina - subtractValue);
  const float left = StaminaFraction();
  topSpeed = engine::Lerp(minStamSpeed, maxStamSpeed, left);
  acceleration = engine::Lerp(minStamAcceleration, maxStamAcceleration, left);
  angleStep = engine::Lerp(minStamAngleStep, maxStamAngleStep, left);
}

void SkierParameters::ResetTerrain() {
  currentTerrain = TerrainType::REGULAR;
  effectorAngleStepModifier = effectorTopSpeedModifier = effectorAccelerationModifier = 1;
  effectorStaminaModifier = effectorTurnSpeedModifier = effectorSlopeSpeedModifier = 1;
}

float SkierParameters::ApplyEffectorSkill(float effector, float deepSnowSkill, float iceSkill) const {
  if (currentTerrain == TerrainType::REGULAR) return effector;
  const float skill = currentTerrain == TerrainType::ICE ? iceSkill : deepSnowSkill;
  // An effector of 0.6 with a skill of 0.5 gives 0.4 * 0.5 + 0.6 = 0.8. The floor keeps a negative
  // skill from bringing the factor to zero or below.
  return std::max(MIN_TERRAIN_FACTOR, std::abs(effector - 1) * skill + effector);
}

}  // namespace game
