/*
 * Loads the game's fixed definitions from the registry files and answers lookups in them. The
 * first lookup fills one constant object, which all later ones share. Most getters search a list
 * by id through the same helper, while rank names, rank icons and medals are picked by their
 * place. A miss gives null, an empty value or none, depending on the getter, so callers must be
 * ready for it.
 */
#include "game/core/registries/game_data_holder.h"

#include "engine/data/read.h"
#include "game/core/data_holder.h"
#include "game/prelude.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/tmp_icons.h"

namespace game {
namespace {

// The main file creates the object, and the others then fill one list each, so a list moved to a
// file of its own needs a `Read` here. The name "skiers" stands for registries/skiers.yaml.
GameDataHolder Load() {
  const auto file = [](std::string_view name) { return LoadThemed(fmt::format("registries/{}.yaml", name)); };
  auto data = ReadAs<GameDataHolder>(file("game_data"));
  Read(file("skiers"), data.skiers);
  Read(file("national_bodies"), data.nationalBodies);
  Read(file("heads"), data.heads);
  Read(file("tiers"), data.tiers);
  Read(file("skills"), data.skills);
  Read(file("chests"), data.chests);
  Read(file("resorts"), data.resorts);
  return data;
}

// Returns a pointer into the list instead of a copy. It stays valid because the lists belong to
// the constant object in `instance()`.
template <class Entry, class Key, class Projection>
const Entry* Find(const std::vector<Entry>& entries, Projection keyOf, const Key& key) {
  const auto entry = std::ranges::find(entries, key, keyOf);
  return entry == entries.end() ? nullptr : &*entry;
}

// Places count from 1: in a list of three, place 1 is the first entry and place 3 the last, while
// 0 and 4 give null.
template <class Entry>
const Entry* AtPlace(const std::vector<Entry>& entries, int place) {
  return place >= 1 && place <= std::ssize(entries) ? &entries[place - 1] : nullptr;
}

// Hands the entry through unchanged, so it can be wrapped around a search. It only reports a miss;
// handling the null is still up to the caller.
template <class Entry>
const Entry* LogMiss(const Entry* entry, std::string_view thing, std::string_view keyName, const auto& key) {
  if (!entry) Log::Error("{} ({} {}) not found!", thing, keyName, key);
  return entry;
}

std::string SpecName(std::string_view icon, const std::string& textKey) {
  return fmt::format("{} {}", icon, Localisator::Translate(textKey));
}

}  // namespace

std::string SkierInfo::GetTranslatedName() const {
  return Localisator::Translate(skierName);
}

// The text keys are the skill names without their spaces: "Deep Snow" would be looked up as
// "DeepSnow", and its description as "DeepSnow_description".
std::string SkillInfo::GetTranslatedSkillName() const {
  return Localisator::Translate(ReplaceAll(skillName, " ", ""));
}

std::string SkillInfo::GetTranslatedSkillDescription() const {
  return Localisator::Translate(ReplaceAll(skillName, " ", "") + "_description");
}

// C++ initialises a local static once, even when several threads arrive together. If `Load`
// throws, the object does not count as initialised and the next call loads again.
const GameDataHolder& GameDataHolder::instance() {
  static const GameDataHolder data = Load();
  return data;
}

const SkierInfo* GameDataHolder::GetSkier(int skierId) {
  return LogMiss(Find(instance().skiers, &SkierInfo::id, skierId), "Skier", "id", skierId);
}

const TierData* GameDataHolder::GetTier(int tier) {
  return LogMiss(Find(instance().tiers, &TierData::id, tier), "Tier data", "id", tier);
}

const ChestInfo* GameDataHolder::GetChestInfo(int tier) {
  return LogMiss(Find(instance().chests, &ChestInfo::tier, tier), "Chest info", "tier", tier);
}

const Resort* GameDataHolder::GetResort(int resortId) {
  return LogMiss(Find(instance().resorts, &Resort::resortId, resortId), "Resort", "id", resortId);
}

const SkillInfo* GameDataHolder::GetSkillInfo(int skillType) {
  return LogMiss(Find(instance().skills, &SkillInfo::skillId, skillType), "Skill info", "type", skillType);
}

const Division* GameDataHolder::GetDivision(int divisionId) {
  return LogMiss(Find(instance().divisions, &Division::id, divisionId), "Division", "id", divisionId);
}

const TrackType* GameDataHolder::GetTrackType(int trackTypeId) {
  return LogMiss(Find(instance().trackTypes, &TrackType::id, trackTypeId), "Track type", "id", trackTypeId);
}

// A missing head gives an empty sprite, so the caller has no null to check.
Sprite GameDataHolder::GetSkierHead(int headId) {
  const auto* head = LogMiss(Find(instance().heads, &IDTaggedImage::tag, headId), "Head", "id", headId);
  return head ? head->image : Sprite();
}

// Returns a copy, or a default record after logging when the country code is unknown.
NationalBodies GameDataHolder::GetNationalBody(std::string_view countryCode) {
  const NationalBodies* body = Find(instance().nationalBodies, &NationalBodies::tag, countryCode);
  return LogMiss(body, "National body", "code", countryCode) ? *body : NationalBodies();
}

Sprite GameDataHolder::GetRankMedal(int position) {
  const Sprite* medal = LogMiss(AtPlace(instance().rankMedals, position), "Rank medal", "position", position);
  return medal ? *medal : Sprite();
}

std::string GameDataHolder::GetRankName(int rank) {
  const RankInfo* info = LogMiss(AtPlace(instance().ranks, rank), "Rank name", "rank", rank);
  return info ? info->rankName : "";
}

// Unlike `GetRankName`, this one stays silent when the rank does not exist.
Sprite GameDataHolder::GetRankIcon(int rank) {
  const RankInfo* info = AtPlace(instance().ranks, rank);
  return info ? info->icon : Sprite();
}

// A number without a matching modifier simply finds no entry and gives an empty sprite, with
// nothing logged.
Sprite GameDataHolder::GetEventModifierIcon(int type) {
  const auto* modifier =
      Find(instance().eventModifiers, &EventModifier::type, static_cast<EventModifierTypes>(type));
  return modifier ? modifier->icon : Sprite();
}

Sprite GameDataHolder::GetSpecializationSprite(CardSpecialist specialization) {
  // clang-format off
  switch (specialization) {
    case CardSpecialist::Technic: return instance().technic;
    case CardSpecialist::Sprinter: return instance().sprinter;
    case CardSpecialist::Endurance: return instance().endurance;
    case CardSpecialist::Explorer: return instance().explorer;
    case CardSpecialist::Acrobat: return instance().acrobat;
    case CardSpecialist::Speeder: return instance().speeder;
    default: return {};
  }
  // clang-format on
}

// The quoted words are text keys, not the wording shown. They follow no common pattern, so a key
// cannot be derived from the name of the specialization.
std::string GameDataHolder::GetSpecName(CardSpecialist specialization) {
  // clang-format off
  switch (specialization) {
    case CardSpecialist::Technic: return SpecName(TmpIcons::technic, "Agility");
    case CardSpecialist::Sprinter: return SpecName(TmpIcons::sprint, "T9");
    case CardSpecialist::Endurance: return SpecName(TmpIcons::stamina, "StaminaText");
    case CardSpecialist::Explorer: return SpecName(TmpIcons::explorer, "FreerideSpec1");
    case CardSpecialist::Acrobat: return SpecName(TmpIcons::acrobat, "FreerideSpec3");
    case CardSpecialist::Speeder: return SpecName(TmpIcons::speeder, "FreerideSpec2");
    default: return {};
  }
  // clang-format on
}

// Goes through the rewards of all resorts. The id and the type must both match, as an id alone
// does not identify a reward here. The name comes back as stored, without translation.
std::optional<std::string> GameDataHolder::GetResortNameByReward(int idReward, std::string_view typeReward) {
  for (const auto& [resortId, rewards] : DataHolder::definitionResortRewardMap) {
    for (const DefinitionResortReward& reward : rewards) {
      if (reward.id_reward != idReward || reward.type_reward != typeReward) continue;
      // The first match ends the search even if its resort is unknown. `GetResort` has then logged
      // the miss, and the answer is none.
      const Resort* resort = GetResort(reward.id_resort);
      return resort ? std::optional(resort->resortName) : std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace game
