#pragma once

#include <optional>
#include <set>

#include "game/prelude.h"
#include "game/race_screens/ranking/result_data.h"

namespace game {

class ActivityProgressBar;
class AfterPlayOfferBox;
class Card;
class ComparePanel;
class RankPanel;
class RewardPanel;
class SlotMachine;
class TrackRankBox;
class UITopPanel;
struct Player;

/// One racer's line on the after-race screen.
class AfterPlayRow : public Component {
  COMPONENT(AfterPlayRow, Component)

 public:
  void Show(const Player& racer, int place);

  Ref<Card> card;

 private:
  Ref<Text> name, time;
  Ref<Image> flag;
};

/// The screen after a race: the verdict and the ways on (after_play_ui.cpp), and the upload of the result
/// with all that it brings (after_play_rewards.cpp).
class AfterPlayUI : public Component {
  COMPONENT(AfterPlayUI, Component)

 public:
  void Start() override;
  void OnDestroy() override;

 private:
  void StartIdleAnim();
  void ChangeLevelDuringAnim();
  void PlayAgain();
  void Exit(Ref<Button> invoker);
  void GoHome();
  Task<> SaveGhost(int task);

  void SetVerdictUI();
  void SetPanels();
  Task<> SetRankInfo();
  void ShowHelpAfterLoss(const std::optional<ResultData>& result);
  Task<> SetUpOfferBox();
  void OnOfferBuy();
  /// The number of the track's task that this race beats once the server counts it: after a win against a
  /// track opponent in normal mode.
  std::optional<int> TaskAtStake() const;
  /// That task, once the server has counted the race.
  std::optional<int> BeatenTask() const;
  bool LeaveToUnlockedResort();

  Task<> PlayOutcome();
  Task<std::optional<ResultData>> SendResultAndUpdateData();
  Task<> RecordBeatenTask(int task);
  Task<> PlayRewards(ResultData result);
  Task<> ShowUnconfirmedResult();
  Task<> FlyNewChest();
  Task<> ShowTaskRewards(int task, std::string chestHash);

  Ref<UITopPanel> topPanel;
  Ref<ActivityProgressBar> activityBarTaskScreen;
  Ref<Object> tipBox;
  Ref<AfterPlayOfferBox> offerBox;
  Ref<TrackRankBox> rankBox;
  Ref<ComparePanel> comparePopUp;
  Ref<RankPanel> rankPopUp;
  Ref<AfterPlayRow> winnerRow, loserRow;
  Ref<Text> deltaTime, resultText;
  Ref<RewardPanel> rewardPanel;
  Color winColor, defeatColor;
  Ref<Button> restartBtn;
  /// For developers, who show them to store a run as one of the track's opponents.
  std::vector<Ref<Image>> saveGhostButtons;
  Ref<SlotMachine> slotMachine;
  Ref<Animator> anim;

  /// The chests that the slots held before the upload.
  std::set<int> cachedChestsId;
  int currentProfileLevel = 0;
  int currentSkierLevel = 0;
  /// A resort that this race opened, until the home screen has been told to celebrate it.
  std::optional<int> unlockResortId;
  bool isPlayerBetter = false;
  /// The server counted the race: its answer said so, or what it gave after an unconfirmed one shows it.
  bool counted = false;
  bool screenShowAnimFinished = false;
  /// The fetch of the rankings after a win, which the track menu takes over.
  Task<> resortDataTask;
};

}  // namespace game
