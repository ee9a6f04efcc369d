/*
 * Initialize writes the skier's card details once and keeps a reference to the racing skier;
 * Update then copies the stamina fraction into the bar each frame.
 */
#include "game/race_screens/in_race/ui_stamina_panel.h"

#include "engine/scene/describe.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/definitions/card_definitions.h"
#include "game/core/registries/game_data_holder.h"
#include "game/race/skier/skier.h"
#include "game/ui/text/localisator.h"

namespace game {

DESCRIBE(UIStaminaPanel) {
  FIELDS(skierAvatar, tierCircle, tierLeaves, skierName, skierType, skierLevel, staminaBar);
}

void UIStaminaPanel::Initialize(const DefinitionCard& skierCard, Skier& racingSkier) {
  // An id unknown to the registry leaves the template's picture and name in place, as do the tier
  // and discipline lookups below.
  if (const SkierInfo* info = GameDataHolder::GetSkier(skierCard.id_skier)) {
    skierAvatar->sprite = info->skierAvatar;
    // Uppercased as UTF-8, since accented letters take more than one byte.
    skierName->text = Utf8::ToUpper(info->skierName);
  }
  if (const TierData* tier = GameDataHolder::GetTier(skierCard.tier)) {
    tierCircle->sprite = tier->circle;
    tierLeaves->sprite = tier->leaves;
  }
  if (const TrackType* discipline = GameDataHolder::GetTrackType(skierCard.type_skier)) {
    skierType->text = Utf8::ToUpper(Localisator::Translate(discipline->translateId));
  }
  skierLevel->text = std::to_string(skierCard.level);
  skier = racingSkier;
}

void UIStaminaPanel::Update() {
  // The bar keeps its value until Initialize has supplied a skier.
  if (skier) staminaBar->value = skier->parameters.StaminaFraction();
}

}  // namespace game
