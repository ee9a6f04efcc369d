#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/registries/registry_records.h"
#include "game/core/registries/skier_info.h"

namespace game {

/// The names, pictures and colours that ship with the game, from assets/registries. They are loaded on first
/// use and never change, so pointers to them stay valid. A lookup that misses logs it and gives nothing.
struct GameDataHolder {
  static const GameDataHolder& instance();

  static const SkierInfo* GetSkier(int skierId);
  static const TierData* GetTier(int tier);
  static const ChestInfo* GetChestInfo(int tier);
  static const Resort* GetResort(int resortId);
  static const SkillInfo* GetSkillInfo(int skillType);
  static const Division* GetDivision(int divisionId);
  static const TrackType* GetTrackType(int trackTypeId);
  static engine::Sprite GetSkierHead(int headId);
  static NationalBodies GetNationalBody(std::string_view countryCode);
  /// Positions and ranks count from 1.
  static engine::Sprite GetRankMedal(int position);
  static std::string GetRankName(int rank);

  // These miss without a log line.
  static engine::Sprite GetRankIcon(int rank);
  static engine::Sprite GetEventModifierIcon(int type);
  static engine::Sprite GetSpecializationSprite(CardSpecialist specialization);
  /// The inline icon and the translated name.
  static std::string GetSpecName(CardSpecialist specialization);
  /// The resort that makes a card ("cards") or a skill ("skill") obtainable.
  static std::optional<std::string> GetResortNameByReward(int idReward, std::string_view typeReward);

  // Each of these lists has a file of its own.
  std::vector<SkierInfo> skiers;
  std::vector<NationalBodies> nationalBodies;
  std::vector<IDTaggedImage> heads;
  std::vector<TierData> tiers;
  std::vector<SkillInfo> skills;
  std::vector<ChestInfo> chests;
  std::vector<Resort> resorts;

  // The rest is in game_data.yaml.
  std::vector<Division> divisions;
  std::vector<TrackType> trackTypes;
  std::vector<RankInfo> ranks;
  std::vector<engine::Sprite> rankMedals;
  std::vector<EventModifier> eventModifiers;
  engine::Sprite sprinter, endurance, technic, explorer, speeder, acrobat;
  engine::Sprite coinsGemsBackground, coinsGemsCardBack;  ///< The faces of a coin or gem reward card.
  engine::Sprite coins, gems, exps;                       ///< On reward cards.
  engine::Sprite coin, gem;                               ///< Beside prices.
  std::string coinsHeader, gemsHeader;                    ///< Text keys.
  engine::Sprite medalBig, medalMedium, medalSmall;
  engine::Sprite medalFrBig, medalFrMedium, medalFrSmall;  ///< Freeride's.
  RECORD(divisions, trackTypes, ranks, rankMedals, eventModifiers, sprinter, endurance, technic, explorer,
         speeder, acrobat, coinsGemsBackground, coinsGemsCardBack, coins, gems, exps, coin, gem, coinsHeader,
         gemsHeader, medalBig, medalMedium, medalSmall, medalFrBig, medalFrMedium, medalFrSmall)
};

}  // namespace game
