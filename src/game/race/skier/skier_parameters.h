#pragma once

#include "engine/async/task.h"

namespace game {

struct DefinitionCard;

enum class TerrainType { ICE, DEEPSNOW, REGULAR };

namespace Helper2D {

/// `value` carried from the range a..b to min..max, extrapolating outside it.
inline float Map(float value, float a, float b, float min, float max) {
  return value == a ? min : (value - a) * (max - min) / (b - a) + min;
}

}  // namespace Helper2D

/// How a card's attribute points become a physical value.
struct AttributeRange {
  int minPoints = 0, maxPoints = 0;
  float minPhysics = 0, maxPhysics = 0;

  float Map(int points) const;
  bool operator==(const AttributeRange&) const = default;
};

/// The part of the physics that the server tunes.
struct PhysicsSettings {
  /// Units a second.
  AttributeRange speed{100, 300, 10, 30};
  AttributeRange acceleration{100, 171, 2, 6};
  /// Degrees a second.
  AttributeRange agility{80, 171, 60, 200};
  /// The turning rate in the air, in degrees a second.
  float jumpTechniqueParam = 10;

  /// Reads the rows of speed, acceleration and agility; nothing when one is missing or malformed.
  static std::optional<PhysicsSettings> Parse(const std::vector<std::string>& rows);
  bool operator==(const PhysicsSettings&) const = default;
};

/// One skier's physical values, as stamina, terrain and skills leave them at this moment.
struct SkierParameters {
  static inline PhysicsSettings settings;
  static inline bool physicsSettingsDownloaded = false;

  /// Fetches `settings` once per process. After a failure they stay as they are and the next race asks again.
  static engine::Task<> DownloadPhysicsSettings();
  static float GetTransformedSpeed(int speed) { return settings.speed.Map(speed); }

  /// The values of a rested skier on ordinary snow, with no skills.
  void ApplySkierAttributes(const DefinitionCard& card);
  /// Spends stamina, and with it top speed, acceleration and turning rate.
  void ApplyStamina(float subtractValue);
  void ResetTerrain();
  float StaminaFraction() const { return stamina > 0 ? currentStamina / stamina : 0; }

  /// The terrain factor `effector` after skills, which scale its distance from 1.
  float ApplyEffectorSkill(float effector, float deepSnowSkill, float iceSkill) const;

  float currentStamina = 0;
  TerrainType currentTerrain = TerrainType::REGULAR;

  // Terrain factors; 1 is neutral.
  float effectorAngleStepModifier = 1;
  float effectorTopSpeedModifier = 1;
  float effectorAccelerationModifier = 1;
  float effectorStaminaModifier = 1;
  float effectorTurnSpeedModifier = 1;
  float effectorSlopeSpeedModifier = 1;

  // Skill addends; 0 is neutral.
  float skillTopSpeedFactor = 0, skillAccelerationFactor = 0, skillAngleStepFactor = 0;
  float skillIceTopSpeedFactor = 0, skillIceAccelerationFactor = 0, skillIceAngleStepFactor = 0;
  float skillDeepSnowTopSpeedFactor = 0, skillDeepSnowAccelerationFactor = 0,
        skillDeepSnowAngleStepFactor = 0;
  float skillJumpLengthFactor = 0;

  // Each value now, with no stamina left and with all of it.
  float topSpeed = 15, minStamSpeed = 15, maxStamSpeed = 15;
  float acceleration = 4, minStamAcceleration = 4, maxStamAcceleration = 4;
  float angleStep = 80, minStamAngleStep = 80, maxStamAngleStep = 80;

  /// What a landing costs, in percent of full stamina.
  float jumpStaminaSpend = 5;
  float stamina = 10;
  /// Stamina per step in the gentlest turn and in one of 90 degrees.
  float minStamSpend = 0.035f, maxStamSpend = 0.085f;
  /// Degrees of steering per inch that the finger moves.
  float sensitivity = 200;
  /// The speed factors of the hardest turn and of a heading straight across the slope.
  float basicTurnSpeedMultiplier = 0.3f;
  float basicSlopeSpeedMultiplier = 1;
};

}  // namespace game
