#pragma once

#include <functional>

#include "engine/render/sprite.h"
#include "game/collection/cards/card_data.h"
#include "game/prelude.h"

namespace game {

class LevelProgress;
struct Player;

/// The game's one card: a skier, a skill, coins or gems. Its template is Cards/Card, and it can be refilled
/// any number of times. An `amount` is the copies being won: it shows in a badge unless it is 0 or less.
class Card : public Component {
  COMPONENT(Card, Component)

 public:
  enum class CardType { skier, nationalSkier, skill, coin, gem };

  /// One of the player's cards, with a lock face if it is neither owned nor being won.
  void SetSkier(const CardData& cardData, bool showProgress, int amount, bool showUpgrade);
  /// Leaves the lock face and the copies held as they are.
  void SetSkier(const DefinitionCard& data, bool showProgress, int amount, bool showUpgrade);
  /// Never locks.
  void SetSkierDailyDeal(const CardData& cardData, bool showProgress, int amount, bool showUpgrade);
  /// A racer's card, with its level but no bar.
  void SetAfterplaySkier(const Player& player);
  void SetSkill(const SkillData& data, int amount);
  void SetSkill(const DefinitionSkill& data, bool showProgress, int amount, bool showUpgrade);
  void SetCoins(int amount);
  void SetGems(int amount);

  /// With no text the card reads as not found yet, and has no padlock.
  void LockCard(std::function<std::string()> text);
  void UnlockCard();
  void HideProgress();
  /// Makes the upgrade arrow a button.
  void SetUpgradeAction(std::function<void()> action);

  CardType Type() const { return type; }
  void SetType(CardType newType);
  int Amount() const { return amount; }
  void SetAmount(int newAmount);
  /// The `id_card` or `id_skill` shown; -1 before any.
  int CardId() const { return cardId; }
  bool BackSideEnabled() const;
  void SetBackSideEnabled(bool enabled);

  /// Runs the bar from the copies held to those plus the amount.
  void AnimateProgress();
  /// Shows the back, and turns over after 0 to 4 seconds.
  void AnimateFlip(float animationDelay);
  /// Cuts a flip's delay short.
  void AnimateFlipSpeedup();
  void OnAnimationUpdate();
  void PlayCardTurnSound();

  /// 0 to 1, driven by the progress animation.
  float animationProgress = 0;

 private:
  void SetCardPartsVisibility(CardType partsOf, bool value);
  void FillCommon(int tier, int discipline, const std::string& name);
  void ShowSkier(const DefinitionCard& data);
  void SetCurrency(CardType currency, const Sprite& picture, const std::string& nameKey, int reward);
  void SetProgressGeneric(bool showProgress, int level, int maxLevel, bool showUpgrade);
  bool UpdateProgress();
  void ShowLockFace(bool locked, std::function<std::string()> text);

  Ref<Image> front, back, ornament, skier, specializationBackground, specializationIcon, skill;
  Ref<Image> nationalSkierHead, nationalSkierBody, coinGem;
  Ref<Text> cardType, cardName, coinGemName, coinGemAmount, amountText, lockText;
  Ref<Object> amountHolder, lockImage, notFoundText, eventLockText;
  /// All that faces the player when the card is turned up.
  Ref<Object> faceUp;
  Ref<CanvasGroup> frontCanvasGroup;
  Ref<LevelProgress> levelProgress;
  Ref<Animator> animator;

  /// Copies held before the amount, and copies needed for the next level.
  int progressCurrent = 0, progressMax = 0;
  bool hasNextLevel = false;
  int cardId = -1;
  int amount = 0;
  CardType type = CardType::skier;
};

/// Redraws its card's bar for as long as the progress animation runs. It is enabled only meanwhile.
class CardProgressState : public Component {
  COMPONENT(CardProgressState, Component)

 public:
  void LateUpdate() override { card->OnAnimationUpdate(); }

 private:
  void OnStateEnter();
  void OnStateExit();

  Ref<Card> card;
};

}  // namespace game
