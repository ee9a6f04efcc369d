#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/core/record.h"
#include "engine/render/sprite.h"
#include "game/core/definitions/event_definitions.h"
#include "game/core/modes.h"

namespace game {

/// The look of a card tier.
struct TierData {
  int id = 0;
  std::string tierNameId;  ///< A text key.
  engine::Color specializationBackgroundColor;
  engine::Color topPanelChestTier;         ///< Behind the next chest's tier in the top bar.
  std::array<engine::Color, 2> fontColor;  ///< A gradient from top to bottom.
  engine::Sprite cardFront, cardBack, cardOrnament, multiCard;
  engine::Sprite circle, leaves, cardsIcon, preplaySkillBackground;
  RECORD(id, tierNameId, specializationBackgroundColor, topPanelChestTier, fontColor, cardFront, cardBack,
         cardOrnament, multiCard, circle, leaves, cardsIcon, preplaySkillBackground)
};

/// The name and look of a kind of skill.
struct SkillInfo {
  int skillId = 0;        ///< A `SkillKey::type`.
  std::string skillName;  ///< Without its blanks it is the text key.
  engine::Sprite skillIcon;
  RECORD(skillId, skillName, skillIcon)

  std::string GetTranslatedSkillName() const;
  std::string GetTranslatedSkillDescription() const;
};

/// The name and look of a chest tier.
struct ChestInfo {
  int tier = 0;
  std::string tierName;
  std::string textKey;
  engine::Sprite sprite;
  RECORD(tier, tierName, textKey, sprite)
};

struct Resort {
  /// The bundle that holds the three pictures of every resort.
  static constexpr auto allResortsAssetBundleName = "resortmaps_all";

  int resortId = 0;
  std::string resortName;
  std::string internalResortName;  ///< Names the resort's panorama.
  std::string unlockedResortImage, lockedResortImage, resortFlagImage;
  TrackMode trackMode = TrackMode::Alpine;
  RECORD(resortId, resortName, internalResortName, unlockedResortImage, lockedResortImage, resortFlagImage,
         trackMode)
};

/// A discipline.
struct TrackType {
  int id = 0;  ///< The `type_skier` of the cards and skills that belong to it.
  std::string translateId;
  std::string trackTypeName;
  engine::Color textColor;
  engine::Sprite icon, specialIcon;
  RECORD(id, translateId, trackTypeName, textColor, icon, specialIcon)
};

/// A league of the seasons.
struct Division {
  int id = 0;
  std::string translateId;
  engine::Sprite headerImage;
  engine::Color cupHeaderColor;
  RECORD(id, translateId, headerImage, cupHeaderColor)
};

/// What a player level is called.
struct RankInfo {
  int rank = 0;
  std::string rankName;  ///< A text key.
  engine::Sprite icon;
  RECORD(rank, rankName, icon)
};

struct EventModifier {
  EventModifierTypes type = EventModifierTypes::StartBoost;
  engine::Sprite icon;
  RECORD(type, icon)
};

}  // namespace game
