/*
 * Plays the opening of a queue of chests as a state machine driven from two sides: taps set
 * triggers on the animator, and the animations call back to deal cards or close the chest.
 * nextRewardPointer counts the cards tapped away and cards.size() those dealt; taps can run ahead,
 * and ShowCard then catches up. ProcessChest resets this state for each chest it shows. When the
 * queue is empty, the screen waits for the profile reload, may show an ad, and leaves.
 */
#include "game/collection/chests/opening/ui_chest_screen.h"

#include "engine/animation/animator.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/ads/processors/interstitial_ad_processor.h"
#include "game/collection/cards/card.h"
#include "game/collection/chests/chest_tiers.h"
#include "game/collection/chests/opening/chest_model.h"
#include "game/core/profile/profile.h"
#include "game/menu/bars/ui_bottom_panel.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/audio/audio_manager.h"

namespace game {
namespace {

// In seconds.
constexpr float FLIP_INTERVAL = 0.25f;
constexpr double LONGEST_HURRIED_FLIPS = 2.5;
constexpr float TRACK_SWIPE_DELAY = 1.5f;

constexpr std::array TRIGGERS{"ChestOpen", "ChestOpenFast", "CardShow", "CardHide", "ChestClose"};

/// A cancelled refresh leaves the bars as they are, and the screen still leaves once the cards are dealt.
Task<> RefreshDataAfterClaimAsync() try {
  co_await Profile::LoadOnlineProfileDataAsync();
  co_await Profile::LoadCardsAndSkills();
  if (const Ref<UIMainMenu> menu = MainMenu()) menu->RefreshTopPanelData();
  if (const Ref<UIBottomPanel> bar = UIBottomPanel::Singleton()) bar->RefreshNotification();
} catch (const RequestCanceledException&) {
  LogCanceled("RefreshDataAfterClaimAsync");
}

void StopHumming() {
  AudioManager::Instance()->loopingSfxAS->Stop();
}

}  // namespace

DESCRIBE(UIChestScreen) {
  FIELDS(anim, model, chestText, counter, cardCanvas, cardsPanel, multichestContainer, cardNumber,
         chestImages, openEffects, cardPrefab);
  HANDLERS(OnClick, ChestDroped, ChestOpened, ShowCard, OnCardHidden, AnimateCardProgress, OpenChest);
}

void UIChestScreen::OnBeforeShow(ScreenParams param) {
  using Chests = std::vector<std::shared_ptr<IChest>>;
  goToTrack = param.Get<bool>("track").value_or(false);
  Chests given = param.Get<Chests>("chests").value_or(Chests());
  // A single chest counts only when no list was given or the list is empty.
  if (const auto chest = param.Get<std::shared_ptr<IChest>>("chest"); chest && given.empty())
    given = {*chest};

  chests.clear();
  ResetContents();
  chests.assign(given.begin(), given.end());
  // Counted before ProcessChest starts a reload that would add the new contents to the profile.
  faces = RewardFaces::FromProfile();
  if (!ProcessChest()) RefreshDataBeforeScreenChange();
}

void UIChestScreen::OnBeforeHide() {
  StopHumming();
}

bool UIChestScreen::ProcessChest() {
  while (!chests.empty()) {
    const std::shared_ptr<IChest> chest = chests.front();
    chests.pop_front();
    // A slot forgets its tier when it is opened.
    const int tier = chest->tier;
    // Copied before OpenChest, which clears a slot's own rewards.
    rewards = chest->rewards;
    refreshDataTask = RefreshDataAfterClaimAsync();
    chest->OpenChest();

    if (!rewards.empty()) {
      ResetContents();
      model->SetChestGraphics(tier);
      return true;
    }
    Log::Error("A chest of tier {} has no contents to show", tier);
  }
  return false;
}

void UIChestScreen::ResetContents() {
  nextRewardPointer = 0;
  isDown = isOpened = finishedOpening = isClosing = flipsHurried = refreshBlock = false;
  openEffects->Stop();
  openEffects->Clear();
  chestText->SetActive(true);
  cardsPanel->SetActive(false);
  counter->SetActive(false);
  for (const Ref<Card>& card : std::exchange(cards, {})) card->DestroyObject();
  ShowQueue();
  // A trigger left over from the previous chest could otherwise fire during this one's animation.
  for (const char* trigger : TRIGGERS) anim->ResetTrigger(trigger);
  anim->Play("ChestDrop");
}

void UIChestScreen::ShowQueue() {
  multichestContainer->SetActive(!chests.empty());
  for (size_t i = 0; i < chestImages.size(); ++i) {
    chestImages[i]->SetActive(i < chests.size());
    if (i < chests.size()) ShowChestPicture(*chestImages[i], chests[i]->tier);
  }
}

// The first tap opens, later ones send cards away once the chest has landed, and after the last
// card a tap first hurries the flips and, when they have ended, moves on to the next chest.
void UIChestScreen::OnClick() {
  if (refreshBlock) return;
  if (isClosing) {
    if (Time::RealTime() < animationEndTime) return SpeedUpFlips();
    if (!ProcessChest()) RefreshDataBeforeScreenChange();
  } else if (!isOpened) {
    BeginOpening();
  } else if (isDown) {
    TapCardAway();
  }
}

void UIChestScreen::BeginOpening() {
  isOpened = true;
  chestText->SetActive(false);
  counter->SetActive(true);
  ShowCardsLeft();
  anim->SetTrigger("ChestOpen");
}

void UIChestScreen::TapCardAway() {
  // A tap before the opening animation has ended cuts it short and shows a card at once; the same
  // tap then sends that card away.
  if (!std::exchange(finishedOpening, true)) {
    anim->SetTrigger("ChestOpenFast");
    ShowCard();
  }
  anim->SetTrigger("CardHide");
  // Capped so that the subtraction in ShowCardsLeft cannot wrap below 0: with 3 rewards, a fourth
  // tap leaves it at 3.
  nextRewardPointer = std::min(nextRewardPointer + 1, rewards.size());
  if (nextRewardPointer == rewards.size()) CloseChest();
  ShowCardsLeft();
}

void UIChestScreen::ShowCardsLeft() {
  cardNumber->text = fmt::to_string(rewards.size() - nextRewardPointer);
}

void UIChestScreen::SpeedUpFlips() {
  if (std::exchange(flipsHurried, true)) return;
  for (const Ref<Card>& card : cards) card->AnimateFlipSpeedup();
  // A wait with 6 seconds left is cut to 2.5, and one with 1 second left stays at 1.
  animationEndTime = std::min(animationEndTime, Time::RealTime() + LONGEST_HURRIED_FLIPS);
}

void UIChestScreen::ShowCard() {
  // One more card than before, or as many as were tapped away. With 1 dealt, 3 tapped away and 5
  // rewards, it deals 2 to reach 3.
  const size_t due = std::min(std::max(cards.size() + 1, nextRewardPointer), rewards.size());
  while (cards.size() < due) DealCard();
  anim->SetTrigger("CardShow");
}

void UIChestScreen::DealCard() {
  // The card before moves to the panel, which stays hidden until LayOutCards, so that the newest
  // is alone on the canvas.
  if (!cards.empty()) cards.back()->Owner().SetParent(cardsPanel);
  const ChestReward& reward = rewards[cards.size()];
  cards.push_back(Instantiate<Card>(cardPrefab, cardCanvas));
  faces.Show(reward, *cards.back());
  cards.back()->AnimateFlip(FLIP_INTERVAL / 2);
}

void UIChestScreen::AnimateCardProgress() {
  const Ref<Card>& card = cards.back();
  if (card->Type() == Card::CardType::skier || card->Type() == Card::CardType::skill) card->AnimateProgress();
}

void UIChestScreen::OnCardHidden() {
  if (cards.size() < rewards.size()) return ShowCard();
  // A second call after the last card must not close the chest or restart the flips.
  if (std::exchange(isClosing, true)) return;
  anim->SetTrigger("ChestClose");
  CloseChest();
  StopHumming();
  LayOutCards();
}

void UIChestScreen::LayOutCards() {
  cards.back()->Owner().SetParent(cardsPanel);
  cardsPanel->SetActive(true);
  // The scale below reads the panel's size, so the layout is rebuilt first. A panel 800 high in a
  // parent of 600 shrinks to 0.75; one lower than its parent stays at 1.
  RebuildLayout(*cardsPanel);
  cardsPanel->scale = Vec3(std::min(1.f, cardsPanel->Parent()->Size().y / cardsPanel->Size().y));

  float delay = 0;
  for (const Ref<Card>& card : cards) {
    card->HideProgress();
    card->AnimateFlip(delay);
    delay += FLIP_INTERVAL;
  }
  // Four cards start at 0, 0.25, 0.5 and 0.75 seconds, which puts the end at 1.
  animationEndTime = Time::RealTime() + delay;
}

void UIChestScreen::OpenChest() {
  openEffects->Play();
  AudioManager::Instance()->PlayLoopingSfX(AudioLibrary::Instance().chest_idle);
}

void UIChestScreen::CloseChest() {
  openEffects->Stop();
}

Task<> UIChestScreen::RefreshDataBeforeScreenChange() {
  // Set before the first wait, so that a tap meanwhile cannot start leaving a second time.
  refreshBlock = true;
  chestText->SetActive(false);
  // The shell has not made this screen the current one until its show is over.
  co_await NextFrame();
  co_await refreshDataTask;
  // The screen may have been destroyed during the waits.
  if (!IsAlive()) co_return;
  AdMob::showInterstitial() ? ShowInterstitial() : LeaveScreen();
  OnFinish.Raise();
}

void UIChestScreen::ShowInterstitial() {
  interstitialProcessor = std::make_shared<InterstitialAdProcessor>(AdMob::VideoType::InterstitialChest);
  // A closed ad, a failed load and a failed show all lead out of the screen, and are bound before
  // the request so that none is missed.
  interstitialProcessor->onAdClosed.Add(this, &UIChestScreen::LeaveScreen);
  interstitialProcessor->adFailedToLoad.Add(this, &UIChestScreen::LeaveScreen);
  interstitialProcessor->onAdFailedToShow.Add(this, &UIChestScreen::LeaveScreen);
  interstitialProcessor->RequestAd();
}

void UIChestScreen::LeaveScreen() {
  if (goToTrack) {
    MainMenu()->ShowScreen(ScreenName::Track, {{"SwipeTrack", TRACK_SWIPE_DELAY}});
  } else {
    MainMenu()->BackButtonHandler();
  }
}

}  // namespace game
