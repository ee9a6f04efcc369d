#pragma once

#include "game/tutorial/tutorial_state_handler.h"

namespace game {

/// Takes a registered player who has not raced yet straight to the first tutorial track.
class FirstStartTutorial : public UITutorial {
  COMPONENT(FirstStartTutorial, UITutorial)

 public:
  void Start() override { Resume(); }
  /// The registration screen calls this once the player has an account.
  void StartTutorialSequence() override { PlayIfDue(); }
  /// Whether the first race is next, once the tutorial's state has been read. A start then goes to it from
  /// the loading screen, and the loading screen stays until the race has loaded.
  bool IsDue() const;

 private:
  Task<> Resume();
  Task<> PlayIfDue();
  Task<> PlayTrack();

  int firstTrack = 0;
  /// Laid over the race once it has loaded.
  Template tutorialUITemplate;
};

/// Lies over a tutorial race: it moves the tutorial on at the start, and leads to the next track at the
/// finish.
class PlayTrackTutorial : public UITutorial {
  COMPONENT(PlayTrackTutorial, UITutorial)

 public:
  void Start() override;
  void StartTutorialSequence() override;

 private:
  void OnTrackFinish();
  Task<> PlayNextTrack(Ref<Button> triggerButton);

  /// 0 for none.
  int nextTrack = 0;
  Ref<Object> nextButton;
  Template nextStepUITemplate;
  bool destroyWhenFinished = false;
  bool showPerfectText = false;
};

}  // namespace game
