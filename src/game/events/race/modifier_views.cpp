/*
 * Draws the two views of event modifiers: a reel with the icon it stops on, and an info panel that
 * lists the tiers of one type. Both turn a tier into a coloured, translated name through the TIERS
 * table, whose order is the tier order. The icons that spin past are picked apart from the result,
 * so they have no bearing on what FillSlot shows.
 */
#include "game/events/race/modifier_views.h"

#include <array>

#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data_holder.h"
#include "game/core/registries/game_data_holder.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {
namespace {

constexpr int ICONS_PER_SPIN = 20;
constexpr int NO_TIER = -1;

struct TierLook {
  const char* key;
  const char* reelColor;
  const char* infoColor;
};
constexpr std::array<TierLook, 3> TIERS{
    {{"BRONZE", "#FEA561", "#fea65e"}, {"SILVER", "#DEDEDE", "#DEDEDC"}, {"GOLD", "#FFDE59", "#FFDE56"}}};

// Tiers count from 1, so tier 2 reads entry 1, SILVER. NO_TIER gives empty text, while a tier such
// as 0 or 4 is logged and shown as bronze.
std::string TierText(int tier) {
  if (tier == NO_TIER) return "";
  const bool isKnown = tier >= 1 && tier <= std::ssize(TIERS);
  if (!isKnown) Log::Warning("Unknown event modifier tier");
  const TierLook& look = TIERS[isKnown ? tier - 1 : 0];
  return fmt::format("<color={}>{}</color>", look.reelColor, Translate(look.key));
}

/// The strength of each tier, for the types that are measured in seconds.
std::vector<float> SecondsByTier(int type) {
  const EventModifierTypes kind{type};
  if (kind != EventModifierTypes::PenaltyKiller && kind != EventModifierTypes::DeepSnowBoost) return {};
  // A copy is sorted, because others hold pointers into the shared definitions and sorting those
  // in place would put other rows behind them.
  std::vector<DefinitionEventModifier> rows = DataHolder::definitionEventModifiers;
  std::ranges::stable_sort(rows, {}, &DefinitionEventModifier::tier);
  std::vector<float> seconds;
  for (const DefinitionEventModifier& row : rows) {
    if (row.type == type) seconds.push_back(row.effect_value);
  }
  return seconds;
}

}  // namespace

DESCRIBE(ModifierReel) {
  FIELDS(pickedModifier, pickedModifierName, tier, modifierPrefab);
}

DESCRIBE(ModifierInfoUI) {
  FIELDS(image, description, tierBronze, tierSilver, tierGold, tiers);
}

std::vector<const EventModifier*> SpinningModifiers(const std::vector<EventModifier>& modifiers, int count) {
  std::vector<const EventModifier*> picks;
  if (modifiers.empty()) return picks;
  // Picks are independent, so one modifier can come up several times. The pointers lead into
  // `modifiers`, which must outlive them.
  for (int pick = 0; pick < count; ++pick)
    picks.push_back(&modifiers.at(Random::Shared().Range(0, static_cast<int>(modifiers.size()))));
  return picks;
}

void ModifierReel::FillRandom() {
  for (const EventModifier* modifier :
       SpinningModifiers(GameDataHolder::instance().eventModifiers, ICONS_PER_SPIN))
    Instantiate<Image>(modifierPrefab, pickedModifier->Owner().Parent())->sprite = modifier->icon;
}

void ModifierReel::FillSlot(const DefinitionEventModifier* picked) {
  pickedModifier->SetEnabled(picked != nullptr);
  if (picked) pickedModifier->sprite = GameDataHolder::GetEventModifierIcon(picked->type);
  if (!picked) {
    pickedModifierName->text = tier->text = "";
    return;
  }
  ShowTranslated(*pickedModifierName, picked->name_key);
  // The closure keeps the tier number itself and does not need the row again.
  ShowTranslated(*tier, [level = picked->tier] { return TierText(level); });
}

void ModifierInfoUI::Set(const DefinitionEventModifier& modifier) {
  image->sprite = GameDataHolder::GetEventModifierIcon(modifier.type);
  ShowTranslated(*description, modifier.description_key);
  tiers->SetActive(modifier.tier > 0);

  const std::vector<float> seconds = SecondsByTier(modifier.type);
  for (size_t index = 0; const Ref<Text>& label : {tierBronze, tierSilver, tierGold}) {
    // Seconds are shown only when there is exactly one row for each tier. Any other number of
    // rows, or a type not measured in seconds, leaves the names alone and keeps the index within
    // the list.
    const std::optional<float> strength =
        seconds.size() == TIERS.size() ? std::optional(seconds[index]) : std::nullopt;
    ShowTranslated(*label, [look = TIERS[index], strength] {
      const std::string name =
          fmt::format("<color={}>{}", look.infoColor, Utf8::ToUpper(Translate(look.key)));
      // Both forms close the color tag opened above. With a strength of 2.5 the colon still takes
      // the tier's colour, and "2.5s" follows in the label's own.
      return strength ? fmt::format("{}: </color> {}s", name, *strength) : name + "</color> ";
    });
    ++index;
  }
}

}  // namespace game
