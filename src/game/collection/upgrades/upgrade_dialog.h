#pragma once

#include "engine/render/sprite.h"
#include "game/collection/cards/card_data.h"
#include "game/prelude.h"
#include "game/shop/transaction.h"

namespace game {

class AttributeBar;
class Card;

/// Shows a skier or a skill with what its next level brings, and sells that level for coins, gems or an ad.
class UpgradeDialog : public Component {
  COMPONENT(UpgradeDialog, Component)

 public:
  // Each ends when the dialog has closed, with the player's record as it is by then.
  static Task<CardData> ShowSkier(CardData cardData);
  static Task<SkillData> ShowSkill(SkillData skillData);
  /// The dialog sends a player who lacks the coins to the shop. Whatever covers the menu must then make way.
  static bool IsShopShowing();

  void Awake() override;

 private:
  using PaymentForm = Transaction::PaymentForm;

  /// What skiers and skills have in common.
  struct Offer {
    int itemId = 0;
    int tier = 0, discipline = 0;
    int level = 0, maxLevel = 0;
    int price = 0, experience = 0;
    bool hasCopies = false;
  };

  template <class Item>
  static Offer OfferFor(const Item& item, int itemId);

  Task<CardData> InitializeSkierContent(CardData shown);
  Task<SkillData> InitializeSkillContent(SkillData shown);

  void RefreshCardData(const CardData& shown);
  void RefreshSkillData(const SkillData& shown);
  void SetSkillInfo(const DefinitionSkill& row);
  void ShowOffer(const Offer& newOffer);
  void ShowNextLevel();
  void SetUpgradeButtonState(bool enabled);

  Task<> OnUpgradeButtonClick();
  Task<PaymentForm> Pay();
  Task<> StartMergeCards(PaymentForm paymentForm);
  Task<bool> UpgradeSkier(PaymentForm paymentForm);
  Task<bool> UpgradeSkill(PaymentForm paymentForm);
  void BookUpgrade(PaymentForm paymentForm) const;
  void Celebrate(bool hasNewRank);

  void OnCancelPressed();
  /// The end of the closing animation.
  void SetAnimState();

  Ref<Animator> scaleAnimation;
  /// Plays the burst of light around the card.
  Ref<Animator> celebration;
  Ref<Card> card;
  Ref<Object> statsInfo, skillInfo, specializationGO, upgradeInfo, maxLevelText, upgradeLvlArrow;
  Ref<Text> cardTierTxt, cardNameTxt, currentCardLevelTxt, nextCardLevelTxt, typeText, specializationText;
  Ref<Text> skillInfoText, skillInfoValueText, skillUpgradeValue, upgradeButtonPriceTxt, xpReward;
  /// In the order of `Attributes`.
  std::vector<Ref<AttributeBar>> attributeBars;
  Ref<Button> upgradeButton, cancelButton;
  Sprite enabledUpgradeButton, disabledUpgradeButton;

  // One of the two is shown.
  std::optional<CardData> cardData;
  std::optional<SkillData> skillData;
  Offer offer;
  bool isClosing = false, isClosed = false;
  /// False while a payment and its upgrade run.
  bool canCloseWindow = true;
};

}  // namespace game
