/*
 * Fills one racer's panel, for the player or for an opponent. SetPlayer and SetOpponent choose the
 * portrait and then share SetCommonFields, which writes name and flag and hands the card to
 * ShowCard. Whatever the versus form repeats is written to both copies in the same statement, so
 * that form needs no call of its own.
 */
#include "game/race_screens/pre_race/preplay_large_skier.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/upgrades/upgrade_rules.h"
#include "game/core/registries/game_data_holder.h"
#include "game/race/player.h"
#include "game/race_screens/pre_race/preplay_skill.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/nationalities.h"

namespace game {
namespace {

// A racer without a card gives null, so callers test the result before they take a picture from
// it.
const SkierInfo* LookOf(const Player& racer) {
  const DefinitionCard* card = racer.definitionCard();
  return card ? GameDataHolder::GetSkier(card->id_skier) : nullptr;
}

}  // namespace

DESCRIBE(PreplayLargeSkier) {
  FIELDS(skills, skierImage, nationalSkierHead, nationalSkierBody, skierUpgradeIndicator, flag,
         skierSpecialization, playerName, skierType, rarity, level, speed, acceleration, technique, stamina,
         versusTable, versusFlag, versusSkierSpecialization, versusLevel, versusPlayerName, versusSkierType);
  HANDLERS(OnSkierUpgradeClick);
}

// Hides the skill slots and the versus table, so a panel that is enabled again does not start with
// the slots of its last showing.
void PreplayLargeSkier::OnEnable() {
  for (const Ref<PreplaySkill>& slot : skills) slot->SetEmpty();
  versusTable->SetActive(false);
}

void PreplayLargeSkier::SetPlayer(const Player& player) {
  SetType(SkierType::regular);
  if (const SkierInfo* look = LookOf(player)) skierImage->sprite = look->preplayImageLeft;
  const std::optional<CardData> card = player.card();
  // The test of the optional comes first, because CanUpgrade needs a card; without one the arrow
  // is hidden.
  skierUpgradeIndicator->SetActive(card && CanUpgrade(*card));
  SetCommonFields(player);
}

void PreplayLargeSkier::SetOpponent(const Opponent& opponent) {
  // The runtime type decides the portrait: a SingleplayerOpponent is put together from a head,
  // found by id, and a body, found by country. Other opponents use their skier's picture, in the
  // right-hand version where SetPlayer takes the left.
  if (const auto* national = dynamic_cast<const SingleplayerOpponent*>(&opponent)) {
    SetType(SkierType::national);
    nationalSkierHead->sprite = GameDataHolder::GetSkierHead(national->id_head);
    nationalSkierBody->sprite = GameDataHolder::GetNationalBody(national->country).preplay;
  } else {
    SetType(SkierType::regular);
    if (const SkierInfo* look = LookOf(opponent)) skierImage->sprite = look->preplayImageRight;
  }
  SetCommonFields(opponent);
}

void PreplayLargeSkier::RemoveUpgradeCallback() {
  skierUpgradeIndicator->SetActive(false);
}

// Shows either the single picture or the pair of head and body. Both sides are written on each
// call, so a panel that changes from one kind of opponent to the other drops the former portrait.
void PreplayLargeSkier::SetType(SkierType type) {
  skierImage->SetEnabled(type == SkierType::regular);
  nationalSkierHead->SetActive(type == SkierType::national);
  nationalSkierBody->SetActive(type == SkierType::national);
}

void PreplayLargeSkier::SetCommonFields(const Player& racer) {
  playerName->text = versusPlayerName->text = racer.name;
  flag->sprite = versusFlag->sprite = Nationalities::GetByCode(racer.country).nationalityFlag;
  // Without a card definition, only the name and flag are written.
  if (const DefinitionCard* card = racer.definitionCard()) ShowCard(*card);
}

void PreplayLargeSkier::ShowCard(const DefinitionCard& card) {
  if (const TrackType* discipline = GameDataHolder::GetTrackType(card.type_skier))
    for (const Ref<Text>& label : {skierType, versusSkierType})
      ShowTranslated(*label, discipline->translateId);
  skierSpecialization->sprite = versusSkierSpecialization->sprite =
      GameDataHolder::GetSpecializationSprite(card.specialization());
  if (const TierData* tier = GameDataHolder::GetTier(card.tier)) {
    ShowTranslated(*rarity, tier->tierNameId);
    // The tier's two font colours become the two ends of the gradient on the rarity label.
    rarity->gradient = {tier->fontColor[0], tier->fontColor[1]};
  }
  level->text = versusLevel->text = std::to_string(card.level);
  speed->text = std::to_string(card.speed);
  acceleration->text = std::to_string(card.acceleration);
  technique->text = std::to_string(card.agility);
  stamina->text = std::to_string(card.stamina);
}

}  // namespace game
