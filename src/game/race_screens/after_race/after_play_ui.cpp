/*
 * Compares the player's finish time with the opponent's, shows who won and by how much, and offers
 * the ways out. Start settles isPlayerBetter first, because the rows, the panels, the ranking
 * fetch and the beaten task depend on it. A win outside events fetches the rankings anew, while
 * the help after a loss is an offer or a tip. The ways out share unlockResortId: Exit and GoHome
 * hand it to the home screen and empty it, and if it is still set when the screen is destroyed,
 * OnDestroy opens the resort itself.
 */
#include "game/race_screens/after_race/after_play_ui.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/cards/card.h"
#include "game/collection/cards/level_progress.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/track_holder.h"
#include "game/events/list/events_overview.h"
#include "game/events/race/slot_machine.h"
#include "game/menu/bars/ui_top_panel.h"
#include "game/race/ghost/ghost_recorder.h"
#include "game/race/race_time.h"
#include "game/race_screens/after_race/activity_progress_bar.h"
#include "game/race_screens/after_race/leave_race.h"
#include "game/race_screens/after_race/rank_panel.h"
#include "game/race_screens/after_race/reward_panel.h"
#include "game/race_screens/comparison/compare_panel.h"
#include "game/race_screens/ranking/resort_info.h"
#include "game/server/request_canceled_exception.h"
#include "game/shop/offers/after_play_offer.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/nationalities.h"

namespace game {
namespace {

using enum AnalyticsData::SkierStatus;

/// Seconds that the track menu lets a beaten task sink in before it redraws, and before it moves on.
constexpr float DATA_UPDATE_DELAY = 0.8f;
constexpr float AUTO_SWIPE_DELAY = 0.5f;

// A time that cannot be parsed becomes 0 seconds, which SetVerdictUI has to allow for when it
// subtracts.
double SecondsOf(const Player& racer) {
  return RaceTime::Parse(racer.finalTime).value_or(0);
}

std::string WithoutHours(double seconds) {
  return RaceTime::Display(seconds, RaceTime::Form::Table);
}

bool IsEventRace() {
  return GameManager::Instance()->gameMode == GameMode::Event;
}

// Null both without an opponent and for an opponent of another kind, so callers need a single
// check.
const SingleplayerOpponent* TrackOpponent() {
  return dynamic_cast<const SingleplayerOpponent*>(DataHolder::currentOpponentPlayer.get());
}

}  // namespace

DESCRIBE(AfterPlayRow) {
  FIELDS(card, name, time, flag);
}

DESCRIBE(AfterPlayUI) {
  FIELDS(topPanel, activityBarTaskScreen, tipBox, offerBox, rankBox, comparePopUp, rankPopUp, winnerRow,
         loserRow, deltaTime, resultText, rewardPanel, winColor, defeatColor, restartBtn, saveGhostButtons,
         anim);
  OPTIONAL_FIELDS(slotMachine);
  HANDLERS(StartIdleAnim, ChangeLevelDuringAnim, PlayAgain, Exit, GoHome, SaveGhost);
}

void AfterPlayRow::Show(const Player& racer, int place) {
  card->SetAfterplaySkier(racer);
  name->text = RichText::Literal(racer.name);
  flag->sprite = Nationalities::GetByCode(racer.country).nationalityFlag;
  time->text = fmt::format("{}. <color=#F9E17C> {}", place, WithoutHours(SecondsOf(racer)));
}

void AfterPlayUI::Start() {
  Player& player = *DataHolder::currentUserPlayer;
  const auto& opponent = DataHolder::currentOpponentPlayer;
  // Without an opponent the race counts as won.
  isPlayerBetter = !opponent || RaceTime::Wins(SecondsOf(player), opponent->finalTime);
  player.race_loose = !isPlayerBetter;
  // Both levels are taken before the result is sent, so they are the levels from before this
  // race's rewards.
  currentProfileLevel = Profile::Level;
  if (const DefinitionCard* row = player.definitionCard()) currentSkierLevel = row->level;
  offerBox->offerBought.Add(this, &AfterPlayUI::OnOfferBuy);

  topPanel->SetPanelData();
  // The result is sent, and the buttons come, even if something cannot be shown.
  Guarded([this] { SetVerdictUI(); });
  PlayOutcome();
  SetPanels();
}

// Only two of the ways out lead to the home screen's celebration; on the others the resort simply opens.
void AfterPlayUI::OnDestroy() {
  // A value is left here only if LeaveToUnlockedResort did not take it, for example after
  // PlayAgain or a tip's shortcut. The other two checks skip the work when the profile or the game
  // manager is not there to receive it.
  if (!unlockResortId || !Profile::DataInitialized || !GameManager::Instance()) return;
  DataHolder::unlockedResorts.insert(*unlockResortId);
  Profile::LoadCardsAndSkills();
}

void AfterPlayUI::StartIdleAnim() {
  screenShowAnimFinished = true;
  anim->SetTrigger("Idle");
}

void AfterPlayUI::PlayAgain() {
  AnalyticsData::SendKPI(FINISH_RETRY);
  GameManager::Instance()->RestartTrack(restartBtn->Owner());
}

void AfterPlayUI::Exit(Ref<Button> invoker) {
  // Blocks a second tap, which would report and leave again.
  invoker->interactable = false;
  // The celebration of a new resort comes before any other destination, even the track menu.
  if (LeaveToUnlockedResort()) return;
  EventsOverview::onBackFromTrack = IsEventRace();
  if (IsEventRace()) return LeaveRace({ScreenName::Events, {}, /*IgnoreHistory=*/true}, FINISH_EXIT);

  ScreenParams param;
  // The delays are passed only for a task that the server has counted; otherwise the menu has no
  // newly beaten task to show.
  if (BeatenTask())
    param = {{"DataUpdateDelay", DATA_UPDATE_DELAY}, {"AutoSwipeAnimation", AUTO_SWIPE_DELAY}};
  // Hands over the fetch that SetRankInfo began, finished or not, so the menu can wait for it
  // instead of starting another.
  if (resortDataTask) param.Set({"ResortDataTask", resortDataTask});
  LeaveRace({ScreenName::Track, param, /*IgnoreHistory=*/true}, FINISH_EXIT);
}

void AfterPlayUI::GoHome() {
  EventsOverview::onBackFromTrack = false;
  if (!LeaveToUnlockedResort()) LeaveRace({ScreenName::Home}, FINISH_HOME);
}

Task<> AfterPlayUI::SaveGhost(int task) {
  // Tasks count from 1 and the buttons from 0, so task 3 colours the button at index 2. A task
  // without a button makes at() throw.
  const Ref<Image> button = saveGhostButtons.at(task - 1);
  const auto ghostRecorder = Owner().GetScene()->Root().GetInChildren<GhostRecorder>();
  const bool stored = co_await ServerApi::UpdateDefinitionOpponent(
      *DataHolder::currentUserPlayer, ghostRecorder->Recorded().ToBase64(), task);
  // The button may be gone by the time the server answers, hence the check. Green means stored,
  // red means not stored.
  if (button) button->color = stored ? Color{0, 1, 0} : Color{1, 0, 0};
}

void AfterPlayUI::SetVerdictUI() {
  const Player& player = *DataHolder::currentUserPlayer;
  // Without an opponent the player fills both rows, and the difference comes out as 0.
  const Player& opponent = DataHolder::currentOpponentPlayer ? *DataHolder::currentOpponentPlayer : player;
  const Player& winner = isPlayerBetter ? player : opponent;
  const Player& loser = isPlayerBetter ? opponent : player;
  winnerRow->Show(winner, 1);
  loserRow->Show(loser, 2);
  // The sign is the player's view of the gap: with 61.2 s for the winner and 62.7 s for the loser,
  // a player who won sees minus 1.5 s and one who lost sees plus 1.5 s. A loser without a readable
  // time counts as 0 s and would give -61.2, which the lower bound turns into 0.
  deltaTime->text = (isPlayerBetter ? "<color=#CDFC77> -" : "<color=#FE413C> +") +
                    WithoutHours(std::max(0.0, SecondsOf(loser) - SecondsOf(winner)));
  comparePopUp->Init(winner, loser);
}

void AfterPlayUI::SetPanels() {
  resultText->text = isPlayerBetter ? Translate("WinText") : Translate("LoseText");
  resultText->color = isPlayerBetter ? winColor : defeatColor;
  anim->SetBool("Won", isPlayerBetter);
  // Hidden until ShowHelpAfterLoss or SetUpOfferBox decides, so neither may run to its end before
  // this line.
  tipBox->SetActive(false);
  rankBox->SetActive(isPlayerBetter && !IsEventRace());
  // A win against a track opponent takes the restart away; a loss, or a race without such an
  // opponent, keeps it. Event races have no restart.
  restartBtn->SetActive(!IsEventRace() && (!isPlayerBetter || !TrackOpponent()));
  if (isPlayerBetter && !IsEventRace()) SetRankInfo();
}

Task<> AfterPlayUI::SetRankInfo() {
  const int trackId = GameManager::Instance()->Track->trackId;
  // Has to be read before the fetch, which replaces the cached rankings that the old place comes
  // from.
  const int lastPosition = TrackInfo::GetPlayerPosition(trackId);
  resortDataTask = ResortInfo::FetchResortInfo(GameManager::Instance()->CurrentResortID);
  co_await resortDataTask;
  // The player may have left while the rankings were loading; from here on the members are used
  // again.
  if (!IsAlive()) co_return;
  const int currentPosition = TrackInfo::GetPlayerPosition(trackId);
  // A player without an earlier place is shown as unmoved: 0 before and 37 now passes 37 twice,
  // for a change of 0. With 12 before and 9 now, the box shows three places gained.
  rankBox->SetTrackRankPosition(lastPosition == 0 ? currentPosition : lastPosition, currentPosition);
  rankPopUp->Init();
}

void AfterPlayUI::ShowHelpAfterLoss(const std::optional<ResultData>& result) {
  if (result && result->ingame_offer) {
    SetUpOfferBox();
  } else {
    tipBox->SetActive(!IsEventRace());
  }
}

Task<> AfterPlayUI::SetUpOfferBox() try {
  const std::vector<IngameOffer> offers = co_await ServerApi::GetIngameOfferAsync();
  if (!IsAlive()) co_return;
  // Just the first offer is considered. If there is none, or the box cannot be set up with it, the
  // tip takes its place.
  const bool isOffered = !offers.empty() && offerBox->InitBox(offers.front());
  offerBox->SetActive(isOffered);
  tipBox->SetActive(!isOffered);
} catch (const RequestCanceledException&) {
  LogCanceled("AfterPlayUI.SetUpOfferBox");
}

void AfterPlayUI::OnOfferBuy() {
  Profile::LoadOnlineCardsDataAsync();
  anim->SetTrigger("OfferBought");
}

void AfterPlayUI::ChangeLevelDuringAnim() {
  // Raises the level shown by one per call, from the level that Start noted, without waiting for
  // the reload that OnOfferBuy began. It uses the loser's row because offers follow a loss, where
  // that row is the player's.
  loserRow->card->Get<LevelProgress>()->ShowLevelOnly(++currentSkierLevel);
}

std::optional<int> AfterPlayUI::TaskAtStake() const {
  if (!isPlayerBetter || IsEventRace() || !TrackOpponent()) return std::nullopt;
  return TrackOpponent()->num_task;
}

std::optional<int> AfterPlayUI::BeatenTask() const {
  return counted ? TaskAtStake() : std::nullopt;
}

bool AfterPlayUI::LeaveToUnlockedResort() {
  // Emptied as it is read, so the resort is handed over once and OnDestroy does not open it a
  // second time.
  const std::optional<int> resort = std::exchange(unlockResortId, std::nullopt);
  if (resort) LeaveRace({ScreenName::Home, {{"unlock", *resort}}}, FINISH_RESORT);
  return resort.has_value();
}

}  // namespace game
