/*
 * Fills a preview window from a ModalChestInfo: card count, coin range, picture, name, price, and
 * one row for each guaranteed minimum. Open can be called again on the same window, so it replaces
 * the earlier action and rows. The button parts are optional fields, and the code that touches
 * them checks for them first.
 */
#include "game/collection/chests/preview/chest_modal.h"

#include "engine/io/json.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/chests/chest_tiers.h"
#include "game/core/registries/game_data_holder.h"
#include "game/ui/text/localisator.h"

namespace game {

DESCRIBE(AtLeastCard) {
  FIELDS(Icon, Amount, Rarity);
}

void AtLeastCard::SetAtLeastData(int amount, int rarity) {
  // Without data for the rarity the icon and colours stay as they are, but the amount and name are
  // still set.
  if (const TierData* tier = GameDataHolder::GetTier(rarity)) Icon->sprite = tier->cardsIcon;
  Amount->text = fmt::format("{}x", amount);
  Rarity->text = Translate(fmt::format("CardRarity{}", rarity));
  ColorByTier(*Rarity, rarity);
}

DESCRIBE(ChestModal) {
  FIELDS(cards, coins, chestHeaderText, chestImage, atLeastCard, atLeastPanel, atLeastRewardsContainer);
  OPTIONAL_FIELDS(buttonHolder, buttonText, currencyImage);
  HANDLERS(OnClickDestroy, OnBtnClick);
}

void ChestModal::Open(const ModalChestInfo& info, bool showButtons, std::function<void()> buttonAction) {
  onButtonClick = std::move(buttonAction);
  SetActive(true);
  if (buttonHolder) buttonHolder->SetActive(showButtons);

  cards->text = fmt::to_string(info.Cards);
  coins->text = fmt::format("{} - {}", info.minCoins, info.maxCoins);
  ShowChestPicture(*chestImage, info.Tier);
  chestHeaderText->text = ChestName(info.Tier);
  ColorByTier(*chestHeaderText, info.Tier);
  ShowAtLeastCards(info.atLeastCards);
  ShowPrice(info);
}

void ChestModal::OnBtnClick() {
  // Open may have been given no action, and calling an empty std::function throws.
  if (onButtonClick) onButtonClick();
}

void ChestModal::ShowAtLeastCards(const std::vector<ModalAtLeastCards>& rows) {
  Log::Info("AtLeastCards: {}", ToJson(rows).Dump());
  atLeastRewardsContainer->SetActive(!rows.empty());
  // Rows of an earlier opening would otherwise stay beside the new ones.
  atLeastPanel->DestroyChildren();
  for (const ModalAtLeastCards& row : rows)
    Instantiate<AtLeastCard>(atLeastCard, atLeastPanel)->SetAtLeastData(row.Amount, row.Tier);
}

void ChestModal::ShowPrice(const ModalChestInfo& info) {
  // A gem price wins over a coin price: 50 gems and 1000 coins show 50 with the gem, while 0 gems
  // and 1000 coins show 1000 with the coin.
  const bool forGems = info.gemPrice != 0;
  const GameDataHolder& pictures = GameDataHolder::instance();
  if (currencyImage) currencyImage->sprite = forGems ? pictures.gem : pictures.coin;
  if (buttonText) buttonText->text = fmt::to_string(forGems ? info.gemPrice : info.coinPrice);
}

}  // namespace game
