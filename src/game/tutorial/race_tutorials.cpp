/*
 * Starts the tutorial's races and carries its state from one to the next. FirstStartTutorial waits
 * until the state is known, then loads the first track; PlayTrackTutorial lies over a race, moves
 * the state on at its start and loads the next track from a button. Both load through RaceAlone
 * and, once the race is there, instantiate the template for what follows and destroy themselves. A
 * load that returns false leaves the element in place.
 */
#include "game/tutorial/race_tutorials.h"

#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/track_holder.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/race/analytics_data.h"
#include "game/race/game_events.h"
#include "game/race_screens/in_race/gameplay_ui.h"
#include "game/server/request_canceled_exception.h"

namespace game {
namespace {

/// Races a track with the skier that suits it, and with no opponent. False when it could not be loaded.
Task<bool> RaceAlone(int trackId, bool delayStart) {
  const TrackData* track = TrackHolder::GetTrack(trackId);
  if (!track) throw std::runtime_error(fmt::format("The tutorial's track {} is missing", trackId));
  const CardData card = Profile::GetSkierForTrack(*track, /*useCurrentSkier=*/true).value();
  // A fresh Player replaces the one of the race before, and the load starts only after its card
  // and track are set.
  DataHolder::currentUserPlayer = std::make_shared<Player>();
  DataHolder::currentUserPlayer->id_card = card.id_card;
  DataHolder::currentUserPlayer->id_track = trackId;
  co_return static_cast<bool>(co_await GameManager::Instance()->PlayTrackAsync(track, delayStart));
}

}  // namespace

DESCRIBE(FirstStartTutorial) {
  FIELDS(firstTrack, tutorialUITemplate);
}

DESCRIBE(PlayTrackTutorial) {
  FIELDS(nextTrack, nextStepUITemplate, destroyWhenFinished, showPerfectText);
  // nextButton may be left out, so each use tests it first.
  OPTIONAL_FIELDS(nextButton);
  HANDLERS(PlayNextTrack);
}

Task<> FirstStartTutorial::Resume() {
  const Ref<Object> parent = Owner().Parent();
  Log::Info("FirstStartElement.Start() - {} {}", Owner().name, parent ? parent->name : "(no parent)");
  co_await Tutorial()->WaitUntilSettled();
  if (Tutorial()->IsStateInCurrentSequence(state) && Tutorial()->IsOlderState(state))
    Tutorial()->SetState(state);
  // Until the question of the data is answered, whose answer leads here.
  if (Profile::IsRegistered() && Profile::ConsentAnswered) co_await PlayIfDue();
}

bool FirstStartTutorial::IsDue() const {
  return Profile::IsRegistered() && Profile::ConsentAnswered && Tutorial() &&
         Tutorial()->CurrentState() == state;
}

Task<> FirstStartTutorial::PlayIfDue() {
  // StartTutorialSequence comes here without Resume's wait, so the state is compared only once it
  // has settled.
  co_await Tutorial()->WaitUntilSettled();
  if (Tutorial()->CurrentState() != state) co_return;
  SendTutorialStep(static_cast<int>(state), "FirstStartTutorial.StartTutorialSequence");
  co_await PlayTrack();
}

Task<> FirstStartTutorial::PlayTrack() {
  const Ref<GameManager> manager = GameManager::Instance();
  // With a transition under way the tutorial's state does not move, so the step stays due.
  if (manager->IsInTransition()) co_return;
  manager->MenuStateToRestore = {ScreenName::Home};
  const bool raced = co_await RaceAlone(firstTrack, /*delayStart=*/true);
  // The load can outlast this object, whose members must not be read after that.
  if (!IsAlive()) co_return;
  // A start that came straight here has shown no screen yet.
  if (!raced) {
    if (!MainMenu()->CurrentScreen()) MainMenu()->ShowScreen(ScreenName::Home);
    co_return;
  }

  if (const Ref<UIMenuScreen> registration = MainMenu()->GetScreen(ScreenName::Register))
    registration->SetActive(false);
  Instantiate(tutorialUITemplate);
  Tutorial()->SetNextState();
  // The loading screen of a start that came straight here waits for the race.
  manager->OnMainMenuLoaded.Raise();
  DestroyObject();
}

void PlayTrackTutorial::Start() {
  GameEvents::OnFinish.Add(this, &PlayTrackTutorial::OnTrackFinish);
  // Takes the state that this element stands for, so that the check in StartTutorialSequence
  // passes. With the tutorial in another sequence, the state and the button stay as they are.
  if (Tutorial()->IsStateInCurrentSequence(state)) Tutorial()->SetState(state);
  SendTutorialStep(static_cast<int>(state), "PlayTrackTutorial.Start");
  StartTutorialSequence();
}

void PlayTrackTutorial::StartTutorialSequence() {
  if (Tutorial()->CurrentState() != state) return;
  Tutorial()->SetNextState();
  if (nextButton) nextButton->SetActive(false);
}

void PlayTrackTutorial::OnTrackFinish() {
  if (nextButton) nextButton->SetActive(true);
  if (showPerfectText) Scenes::FindFirst<GameplayUI>()->TriggerPerfectText();
  if (destroyWhenFinished) DestroyObject();
}

Task<> PlayTrackTutorial::PlayNextTrack(Ref<Button> triggerButton) try {
  // Off before the first wait, so that a second tap cannot start another load.
  triggerButton->interactable = false;
  const Ref<GameplayUI> display = Scenes::FindFirst<GameplayUI>();
  // The reference empties if the race's screen goes meanwhile; that ends the wait too, and is
  // tested again below.
  co_await WaitUntil([display] { return !display || display->VerdictScreenActivated(); });
  if (nextTrack == 0 || !display) co_return;

  AnalyticsData::SendKPI(AnalyticsData::SkierStatus::FINISH_TUTORIAL);
  if (co_await RaceAlone(nextTrack, /*delayStart=*/false)) {
    Instantiate(nextStepUITemplate);
    DestroyObject();
  } else if (triggerButton) {
    // Nothing was loaded and the button outlived the wait, so it takes taps again.
    triggerButton->interactable = true;
  }
} catch (const RequestCanceledException&) {
  LogCanceled("PlayNextTrack");
}

}  // namespace game
