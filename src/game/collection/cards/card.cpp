/*
 * Draws one card as a skier, a national skier, a skill, coins or gems, along with its amount,
 * level progress and lock. The setters first switch the visible parts through SetType, then fill
 * in pictures and texts, and finally settle the amount and the progress. A card object can be
 * filled again with another kind, so each switch hides the parts of the previous one. During the
 * progress animation, `animationProgress` blends the won amount into the count of copies, which
 * CardProgressState completes when the state ends.
 */
#include "game/collection/cards/card.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/cards/level_progress.h"
#include "game/collection/cards/unlock_text.h"
#include "game/core/registries/game_data_holder.h"
#include "game/race/player.h"
#include "game/ui/audio/audio_player.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/number_formatter.h"

namespace game {
namespace {

constexpr float LOCKED_ALPHA = 0.35f;
/// When the "CardFlip" clip begins to turn the card, in seconds.
constexpr float LONGEST_FLIP_DELAY = 4;

void ShowAll(bool show, const auto&... parts) {
  (parts->SetActive(show), ...);
}

}  // namespace

DESCRIBE(Card) {
  FIELDS(front, back, ornament, skier, specializationBackground, specializationIcon, skill, nationalSkierHead,
         nationalSkierBody, coinGem, cardType, cardName, coinGemName, coinGemAmount, amountText, lockText,
         amountHolder, lockImage, notFoundText, eventLockText, faceUp, frontCanvasGroup, levelProgress,
         animator, animationProgress);
  HANDLERS(PlayCardTurnSound, SetBackSideEnabled);
}

// A card that has just been won counts as owned, even if the data does not say so yet. Otherwise
// it is shown locked, without progress: as not found if it is already unlocked, else with the text
// on how to unlock it.
void Card::SetSkier(const CardData& cardData, bool showProgress, int won, bool showUpgrade) {
  if (won > 0 || cardData.owned) {
    UnlockCard();
    SetSkierDailyDeal(cardData, showProgress, won, showUpgrade);
    if (cardData.isPlayable) eventLockText->SetActive(!*cardData.isPlayable);
    return;
  }
  eventLockText->SetActive(false);
  // Must come before LockCard, because SetType inside it shows the name and type that the lock
  // face hides.
  SetSkierDailyDeal(cardData, false, won, false);
  if (cardData.unlocked) return LockCard({});
  LockCard([id = cardData.id_card] { return UnlockText(id, "cards"); });
}

void Card::SetSkier(const DefinitionCard& data, bool showProgress, int won, bool showUpgrade) {
  SetType(CardType::skier);
  ShowSkier(data);
  SetAmount(won);
  SetProgressGeneric(showProgress, data.level, data.maxLevel(), showUpgrade);
}

void Card::SetSkierDailyDeal(const CardData& cardData, bool showProgress, int won, bool showUpgrade) {
  // Both counts are set first, since SetSkier draws the progress from them at once.
  progressCurrent = cardData.amount;
  progressMax = cardData.definition().upgrade_amount;
  SetSkier(cardData.definition(), showProgress, won, showUpgrade);
}

// The card id is kept even when the player has no card definition; the rest of the card then stays
// untouched.
void Card::SetAfterplaySkier(const Player& player) {
  cardId = player.id_card;
  const DefinitionCard* data = player.definitionCard();
  if (!data) return;
  const auto* national = dynamic_cast<const SingleplayerOpponent*>(&player);
  SetType(national ? CardType::nationalSkier : CardType::skier);
  ShowSkier(*data);
  if (national) {
    // Only the picture is switched off; its object stays active. A later change to a plain skier
    // enables the picture again in SetCardPartsVisibility.
    skier->SetEnabled(false);
    nationalSkierHead->sprite = GameDataHolder::GetSkierHead(national->id_head);
    nationalSkierBody->sprite = GameDataHolder::GetNationalBody(national->country).card;
    // Replaces the name that ShowSkier has just set, so it has to follow that call.
    cardName->text = national->first_name;
  }
  SetAmount(0);
  ornament->SetActive(true);
  levelProgress->ShowLevelOnly(data->level);
  levelProgress->ShowArrow(false);
}

void Card::SetSkill(const SkillData& data, int won) {
  progressCurrent = data.amount;
  progressMax = data.definition().upgrade_amount;
  SetSkill(data.definition(), true, won, true);
}

void Card::SetSkill(const DefinitionSkill& data, bool showProgress, int won, bool showUpgrade) {
  SetType(CardType::skill);
  cardId = data.id_skill;
  const SkillInfo* look = GameDataHolder::GetSkillInfo(data.type);
  // The name is left empty here because the translated one follows. For a skill type without an
  // entry it stays empty, and the picture is not changed.
  FillCommon(data.tier, data.type_skier, "");
  ShowTranslated(*cardName, [type = data.type] {
    const SkillInfo* look = GameDataHolder::GetSkillInfo(type);
    return look ? look->GetTranslatedSkillName() : "";
  });
  if (look) skill->sprite = look->skillIcon;
  SetAmount(won);
  SetProgressGeneric(showProgress, data.level, data.maxLevel(), showUpgrade);
}

void Card::SetCoins(int reward) {
  const GameDataHolder& looks = GameDataHolder::instance();
  SetCurrency(CardType::coin, looks.coins, looks.coinsHeader, reward);
}

void Card::SetGems(int reward) {
  const GameDataHolder& looks = GameDataHolder::instance();
  SetCurrency(CardType::gem, looks.gems, looks.gemsHeader, reward);
}

void Card::LockCard(std::function<std::string()> text) {
  ShowLockFace(true, std::move(text));
}

void Card::UnlockCard() {
  ShowLockFace(false, {});
}

// Limited to these two kinds because SetProgressGeneric turns the ornament on when there is no
// progress, which would undo SetCurrency's hiding of it on coins and gems.
void Card::HideProgress() {
  if (type == CardType::skier || type == CardType::skill) SetProgressGeneric(false, 0, 0, false);
}

void Card::SetUpgradeAction(std::function<void()> action) {
  levelProgress->SetArrowAction(std::move(action));
}

// Hiding comes first because kinds share parts: going from skier to skill in the other order would
// leave the name and type hidden.
void Card::SetType(CardType newType) {
  SetCardPartsVisibility(type, false);
  type = newType;
  SetCardPartsVisibility(type, true);
}

// Negative amounts count as 0, and 0 hides the holder. An amount of 3 reads "3x".
void Card::SetAmount(int newAmount) {
  amount = std::max(newAmount, 0);
  amountHolder->SetActive(amount > 0);
  amountText->text = fmt::format("{}x", amount);
}

bool Card::BackSideEnabled() const {
  return back->Owner().IsActive();
}

void Card::SetBackSideEnabled(bool enabled) {
  back->SetActive(enabled);
  faceUp->SetActive(!enabled);
}

void Card::AnimateProgress() {
  animator->SetTrigger("Progress");
}

void Card::AnimateFlip(float animationDelay) {
  SetBackSideEnabled(true);
  // A trigger stays set until a transition uses it, so one left from an earlier flip would speed
  // up this one.
  animator->ResetTrigger("FlipSpeedup");
  // A shorter delay starts further into the clip: a delay of 1 starts at second 3, one second
  // before the turn. Delays above 4 act as 4, and negative ones as 0.
  animator->Play("CardFlip", LONGEST_FLIP_DELAY - std::clamp(animationDelay, 0.f, LONGEST_FLIP_DELAY));
}

void Card::AnimateFlipSpeedup() {
  animator->SetTrigger("FlipSpeedup");
}

void Card::OnAnimationUpdate() {
  // Without a next level the bar is not updated at all, because UpdateProgress also draws it and
  // is skipped here.
  animator->SetBool("ArrowJumping", hasNextLevel && UpdateProgress());
}

void Card::PlayCardTurnSound() {
  AudioPlayer::PlayClip(AudioLibrary::Instance().card_turn);
}

void Card::SetCardPartsVisibility(CardType partsOf, bool value) {
  switch (partsOf) {
    case CardType::skier:
      skier->SetEnabled(value);
      return ShowAll(value, skier, specializationBackground, specializationIcon, cardName, cardType);
    case CardType::nationalSkier:
      return ShowAll(value, skier, nationalSkierHead, nationalSkierBody, specializationBackground,
                     specializationIcon, cardName, cardType);
    case CardType::skill:
      return ShowAll(value, skill, cardName, cardType);
    case CardType::coin:
    case CardType::gem:
      return ShowAll(value, coinGem, coinGemName, coinGemAmount);
  }
}

// A tier or discipline without an entry keeps the look that the card had before.
void Card::FillCommon(int tier, int discipline, const std::string& name) {
  cardName->text = name;
  if (const TierData* look = GameDataHolder::GetTier(tier)) {
    front->sprite = look->cardFront;
    back->sprite = look->cardBack;
    ornament->sprite = look->cardOrnament;
    specializationBackground->color = look->specializationBackgroundColor;
  }
  if (const TrackType* trackType = GameDataHolder::GetTrackType(discipline)) {
    ShowTranslated(*cardType, trackType->translateId);
    cardType->color = trackType->textColor;
  }
}

void Card::ShowSkier(const DefinitionCard& data) {
  cardId = data.id_card;
  const SkierInfo* look = GameDataHolder::GetSkier(data.id_skier);
  FillCommon(data.tier, data.type_skier, look ? look->skierName : "");
  // The name is already empty by now, but the pictures stay as they were.
  if (!look) return;
  skier->sprite = look->cardImage;
  specializationIcon->sprite = GameDataHolder::GetSpecializationSprite(look->specialization);
}

void Card::SetCurrency(CardType currency, const Sprite& picture, const std::string& nameKey, int reward) {
  SetType(currency);
  front->sprite = GameDataHolder::instance().coinsGemsBackground;
  back->sprite = GameDataHolder::instance().coinsGemsCardBack;
  coinGem->sprite = picture;
  coinGemAmount->text = fmt::format("+{}", NumberFormatter::SeparateThousands(reward));
  ShowTranslated(*coinGemName, nameKey);
  amountHolder->SetActive(false);
  // Stored directly, since SetAmount would show the holder with a second figure next to the "+"
  // text.
  amount = reward;
  SetProgressGeneric(false, 0, 0, false);
  // Must follow SetProgressGeneric, which has just turned the ornament on.
  ornament->SetActive(false);
}

// The ornament and the progress bar exclude each other. Starting `animationProgress` at 0 makes
// the first drawing show the count without the won copies.
void Card::SetProgressGeneric(bool showProgress, int level, int maxLevel, bool showUpgrade) {
  animationProgress = 0;
  ornament->SetActive(!showProgress);
  levelProgress->ShowArrow(showUpgrade);
  if (!showProgress) levelProgress->HideBar();
  hasNextLevel = showProgress && levelProgress->ShowLevel(level, maxLevel);
  OnAnimationUpdate();
}

// With 20 copies, 10 won and the animation at 0.5, the bar shows 20 + 10 * 0.5 = 25 copies.
// `progressCurrent` must therefore not include the won ones.
bool Card::UpdateProgress() {
  const float gained = static_cast<float>(amount) * Clamp01(animationProgress);
  return levelProgress->ShowCopies(static_cast<float>(progressCurrent) + gained, progressMax);
}

// A locked card shows either the lock with its text or, if `text` is empty, the not-found notice;
// an unlocked card shows neither. The tests on `text` must stay ahead of the move.
void Card::ShowLockFace(bool locked, std::function<std::string()> text) {
  frontCanvasGroup->alpha = locked ? LOCKED_ALPHA : 1;
  ShowAll(!locked, cardType, cardName);
  ShowAll(locked && text, lockImage, lockText);
  notFoundText->SetActive(locked && !text);
  if (text) return ShowTranslated(*lockText, std::move(text));
  lockText->text = "";
}

DESCRIBE(CardProgressState) {
  FIELDS(card);
  HANDLERS(OnStateEnter, OnStateExit);
}

// The component is enabled only while the animator is in this state.
void CardProgressState::OnStateEnter() {
  SetEnabled(true);
}

void CardProgressState::OnStateExit() {
  SetEnabled(false);
  // Sets the end value by hand, so the full won amount is counted even if the state is left before
  // the animation reaches 1.
  card->animationProgress = 1;
  card->OnAnimationUpdate();
}

}  // namespace game
