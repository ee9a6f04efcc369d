/*
 * Gathers one race's statistics and sends them as a single record. InitializeAnalyticsData resets
 * the global race and subscribes it to the game events, which count pauses and penalties and add
 * points at gates, while AddFPSPointPerGate supplies the samples in between. BuildKPI turns the
 * result into JSON, and SendKPI uploads it in the background.
 */
#include "game/race/analytics_data.h"

#include <numeric>

#include "engine/io/encoding.h"
#include "engine/io/json.h"
#include "game/core/profile/profile.h"
#include "game/platform/log_api.h"
#include "game/race/game_events.h"
#include "game/race/race_time.h"
#include "game/race/skier/skier.h"

namespace game::AnalyticsData {
namespace {

struct KPIData {
  int id_user = 0;
  int id_track = 0;
  int id_card = 0;
  int type = 0;
  std::string race_time;
  int penalties = 0;
  int pauses = 0;
  SkierStatus action = SkierStatus::FINISH_EXIT;
  std::string gate_info;
  std::string fps;
  RECORD(id_user, id_track, id_card, type, race_time, penalties, pauses, action, gate_info, fps)
};

struct Race {
  KPIData record;
  engine::Ref<Skier> skier;
  /// For a report that is sent after the race scene has gone.
  float finishTime = 0;
  /// Percent, at each passed gate.
  std::vector<float> staminaPoints;
  /// The samples since the last gate, and their average at each gate that had any.
  std::vector<float> fpsPerGate, fpsPoints;

  void AddPause() { ++record.pauses; }
  void AddPenalty() { ++record.penalties; }
  void NoteFinish() { finishTime = Time(); }
  // The live timer counts while the skier exists; afterwards the time noted at the finish is used,
  // or 0 if there was no finish.
  float Time() const { return skier ? skier->timer.mainGameTimer : finishTime; }

  void AddStaminaPoint() {
    if (skier) staminaPoints.push_back(skier->parameters.StaminaFraction() * 100);
  }

  void AddFPSPoint() {
    // Without samples there is nothing to divide by, and no point is added. Samples of 50, 60 and
    // 70 become one point, 60.
    if (fpsPerGate.empty()) return;
    fpsPoints.push_back(std::reduce(fpsPerGate.begin(), fpsPerGate.end()) /
                        static_cast<float>(fpsPerGate.size()));
    fpsPerGate.clear();
  }
};

Race race;

void ResubscribeEvents() {
  // Without this, a second race would add each handler again and count every pause and miss twice.
  GameEvents::UnsubscribeAll(&race);
  GameEvents::OnSkierPause.Add(&race, &Race::AddPause);
  GameEvents::OnMissGate.Add(&race, &Race::AddPenalty);
  GameEvents::OnMissGate.Add(&race, &Race::AddFPSPoint);
  GameEvents::OnPassGate.Add(&race, &Race::AddStaminaPoint);
  GameEvents::OnPassGate.Add(&race, &Race::AddFPSPoint);
  GameEvents::OnFinish.Add(&race, &Race::NoteFinish);
}

std::string Numbered(const std::vector<float>& values, int decimals, std::string_view terminator) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    // The number is the value's place in the list, from 1, and not the gate's: a missed gate adds
    // no stamina point, and a gate without samples adds no FPS point.
    text += fmt::format("{}: {}{}", i + 1, RaceTime::Trimmed(values[i], decimals), terminator);
  }
  return text;
}

}  // namespace

void InitializeAnalyticsData(int trackId, int cardId, int raceType, Skier& currentSkier) {
  ResubscribeEvents();
  // Assigning in place clears the last race's points but keeps the address that the events hold.
  race = {.record = {.id_track = trackId, .id_card = cardId, .type = raceType}, .skier = currentSkier};
}

void AddFPSPointPerGate(float fps) {
  race.fpsPerGate.push_back(fps);
}

std::string BuildKPI(SkierStatus status) {
  // Filling in a copy leaves the gathered totals as they were.
  KPIData record = race.record;
  record.id_user = Profile::Id;
  record.race_time = RaceTime::Seconds(race.Time());
  record.action = status;
  record.gate_info = Numbered(race.staminaPoints, 1, ";");
  record.fps = Numbered(race.fpsPoints, 0, "; ");
  return engine::ToJson(record).Dump();
}

void SendKPI(SkierStatus status) {
  ServerApi::SendKPILogAsync(engine::ToBase64(BuildKPI(status)));
}

}  // namespace game::AnalyticsData
