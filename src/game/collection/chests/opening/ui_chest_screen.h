#pragma once

#include <deque>

#include "game/collection/chests/opening/reward_faces.h"
#include "game/menu/shell/ui_menu_screen.h"

namespace game {

class ChestModel;
class InterstitialAdProcessor;

/// Where every chest is opened: it lands, bursts on a tap, deals a card for each further tap, and lays them
/// all out. The taps set the pace, and the screen's animations call back at their key moments.
class UIChestScreen : public UIMenuScreen {
  COMPONENT(UIChestScreen, UIMenuScreen)

 public:
  /// Raised when the last chest is done.
  static inline Event<> OnFinish;

  /// - "chest" (`shared_ptr<IChest>`) or "chests" (a vector of them): what to open.
  /// - "track" (bool): leave for the track menu instead of going back.
  void OnBeforeShow(ScreenParams param) override;
  void OnBeforeHide() override;

 private:
  /// Starts on the next chest that has contents. False when there is none.
  bool ProcessChest();
  void ResetContents();
  void ShowQueue();

  void OnClick();
  void BeginOpening();
  void TapCardAway();
  void SpeedUpFlips();
  void DealCard();
  void LayOutCards();
  void ShowCardsLeft();

  Task<> RefreshDataBeforeScreenChange();
  void ShowInterstitial();
  void LeaveScreen();

  // The animations' calls.
  void ChestDroped() { isDown = true; }
  void ChestOpened() { finishedOpening = true; }
  /// Deals the next card, and any that the player has already tapped away.
  void ShowCard();
  void OnCardHidden();
  void AnimateCardProgress();
  void OpenChest();
  void CloseChest();

  Ref<Animator> anim;
  Ref<ChestModel> model;
  Ref<Object> chestText, counter, cardCanvas, cardsPanel, multichestContainer;
  Ref<Text> cardNumber;
  std::vector<Ref<Image>> chestImages;
  /// They run for as long as the chest holds cards.
  Ref<ParticleSystem> openEffects;
  Template cardPrefab;

  /// Those waiting after the current one.
  std::deque<std::shared_ptr<IChest>> chests;
  ChestRewards rewards;
  RewardFaces faces;
  std::vector<Ref<Card>> cards;
  /// How many cards the player has tapped away.
  size_t nextRewardPointer = 0;
  bool isDown = false, isOpened = false, finishedOpening = false;
  /// The final flips have started, and were sped up.
  bool isClosing = false, flipsHurried = false;
  /// The screen is on its way out, and ignores taps.
  bool refreshBlock = false;
  bool goToTrack = false;
  /// When the flips end, in real time.
  double animationEndTime = 0;
  Task<> refreshDataTask;
  std::shared_ptr<InterstitialAdProcessor> interstitialProcessor;
};

}  // namespace game
