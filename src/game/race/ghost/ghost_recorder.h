#pragma once

#include "game/prelude.h"
#include "game/race/ghost/ghost_path.h"

namespace game {

class Skier;

/// Samples the player's run, and keeps it when it is a best.
class GhostRecorder : public Component {
  COMPONENT(GhostRecorder, Component)

 public:
  /// With `saveData`, a run of `newTime` seconds goes into the race result if it beats the player's time on
  /// the server (always, in an event), and onto the device if it beats the time there.
  void StopRecording(float newTime, bool saveData);

  /// For development: writes the run and its split times as text files, to make an opponent of.
  void ForcedSave();

  const GhostPath& Recorded() const { return recorded; }

  void Awake() override;
  void FixedUpdate() override;

 private:
  void StartRecording();
  void RecordPoint(SkierEvent event, float jumpHeight = 0, float jumpLength = 0);
  void KeepLocalBest(int trackId, float newTime) const;

  Ref<Skier> player;
  float recordingInterval = 0.3f;

  GhostPath recorded;
  float sinceLastSample = 0;
  bool isRecording = false;
};

}  // namespace game
