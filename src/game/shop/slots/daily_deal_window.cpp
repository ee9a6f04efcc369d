/*
 * Builds the dialog that confirms a daily deal of card copies. An entry point creates the window,
 * fills the card, has ShowStack draw the progress and passes the texts to Ask, which turns the
 * clicked button into a bool. Neither entry point is a coroutine: `data` is read before they
 * return, and Ask takes its strings by value, so the caller's `data` need not outlast the call.
 */
#include "game/shop/slots/daily_deal_window.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/collection/cards/card.h"
#include "game/core/registries/game_data_holder.h"

namespace game {
namespace {

const std::string WINDOW = "ModalWindow/DailyDealWindow";

}  // namespace

DESCRIBE(DailyDealWindow) {
  FIELDS(card, multiCardImage, progress, levelText, progressText, maxFill, upgradeArrow);
}

Task<bool> DailyDealWindow::ShowSkier(const CardData& data, std::string price, int amount) {
  const DefinitionCard& row = data.definition();
  const auto window = Instantiate<DailyDealWindow>(WINDOW);
  window->card->SetSkier(row, /*showProgress=*/false, amount, /*showUpgrade=*/false);
  // The stack counts the copies held before the purchase; the deal's own `amount` goes to the card
  // alone.
  window->ShowStack(row.tier, row.level, data.amount, row.upgrade_amount);
  const SkierInfo* skier = GameDataHolder::GetSkier(row.id_skier);
  return window->Ask(skier ? skier->skierName : "", "", std::move(price));
}

Task<bool> DailyDealWindow::ShowSkill(const SkillData& data, std::string price, int amount) {
  const DefinitionSkill& row = data.definition();
  const auto window = Instantiate<DailyDealWindow>(WINDOW);
  window->card->SetSkill(row, /*showProgress=*/false, amount, /*showUpgrade=*/false);
  window->ShowStack(row.tier, row.level, data.amount, row.upgrade_amount);
  const SkillInfo* skill = GameDataHolder::GetSkillInfo(row.type);
  return window->Ask(skill ? skill->GetTranslatedSkillName() : "",
                     skill ? skill->GetTranslatedSkillDescription() : "", std::move(price));
}

void DailyDealWindow::ShowStack(int tier, int level, int held, int needed) {
  if (const TierData* look = GameDataHolder::GetTier(tier)) multiCardImage->sprite = look->multiCard;
  levelText->text = std::to_string(level);
  // Testing for a full stack first keeps 0 of 0 away from InverseLerp, which would have no range
  // to work with. 3 of 10 gives 0.3, and 12 of 10 gives 1.
  progress->value = held >= needed ? 1 : InverseLerp(0, static_cast<float>(needed), static_cast<float>(held));
  progressText->text = fmt::format("{} / <size=90%>{}", held, needed);
  maxFill->SetActive(held >= needed);
  upgradeArrow->SetActive(held >= needed);
}

Task<bool> DailyDealWindow::Ask(std::string name, std::string info, std::string price) {
  // Skiers come with an empty description, which hides the body.
  bodyText->SetActive(!info.empty());
  const ModalContent content{info, name + "\n<color=#FFE67F><size=80%>STACK", price};
  co_return co_await Initialize(content) == BUTTON_CLICKED::firstButton;
}

}  // namespace game
