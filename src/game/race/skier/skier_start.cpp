/*
 * Prepares the race up to the moment the skier can be let go. Start launches a routine that waits
 * for the track, lines it up with the skier, replaces the gate placeholders, subscribes to the
 * race events and finally loads the card's values and skills. The gates and skills need the track,
 * so this work cannot run before it is set. Preparation ends with the STARTING state and the
 * OnStart event.
 */
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/game_data_holder.h"
#include "game/core/registries/track_holder.h"
#include "game/race/analytics_data.h"
#include "game/race/game_events.h"
#include "game/race/gates/slalom_gate.h"
#include "game/race/look/animators.h"
#include "game/race/look/skier_graphics_setter.h"
#include "game/race/look/skier_particles.h"
#include "game/race/skier/skier.h"
#include "game/race/skills/skill_component.h"
#include "game/race/track/track.h"
#include "game/race_screens/in_race/ui_stamina_panel.h"
#include "game/ui/audio/audio_manager.h"

namespace game {
namespace {

constexpr int RACE_TYPE = 1;

// The result points into the caller's rows and is valid only as long as they are. It is null when
// no row has the track.
const DefinitionResort* FindRow(std::span<const DefinitionResort> rows, int trackId) {
  const auto row = std::ranges::find(rows, trackId, &DefinitionResort::id_track);
  return row == rows.end() ? nullptr : &*row;
}

/// An event may be held in any resort, whichever one the player opened last.
const DefinitionResort* FindTrackRow(const GameManager& manager, int trackId) {
  if (manager.gameMode != GameMode::Event) {
    return FindRow(DataHolder::GetResortTracks(manager.CurrentResortID), trackId);
  }
  const DefinitionResort* found = nullptr;
  for (const auto& [resort, rows] : DataHolder::definitionResortsMap) {
    // The search goes on after a match, so if several resorts list the track, the last one in map
    // order wins.
    if (const DefinitionResort* row = FindRow(rows, trackId)) found = row;
  }
  return found;
}

// A missing row or an unknown recommended skier counts as unsuited, which leaves the higher
// stamina throttle in place.
bool SuitsTrack(const DefinitionCard& card, const DefinitionResort* row) {
  const SkierInfo* recommended = row ? GameDataHolder::GetSkier(row->recommended_skier) : nullptr;
  return recommended && recommended->specialization == card.specialization();
}

// Passes on a skill only if it is owned and its key is in the skier's loadout. The result follows
// the order of the profile, not that of the loadout.
std::vector<std::string> EquippedSkillDefinitions(int skierId) {
  const DataHolder::SkillLoadout loadout = DataHolder::GetSkillsForSkier(skierId);
  std::vector<std::string> definitions;
  for (const SkillData& skill : Profile::Skill) {
    const std::optional<SkillKey> family = skill.definition();
    if (skill.owned && std::ranges::count(loadout, family) > 0)
      definitions.push_back(skill.definition().value);
  }
  return definitions;
}

// Throws instead of returning null, since the attributes, skills and stamina panel all need a
// card.
const DefinitionCard& RacingCard() {
  const auto& player = DataHolder::currentUserPlayer;
  const DefinitionCard* card = player ? player->definitionCard() : nullptr;
  if (!card) throw std::runtime_error("The race has no skier card");
  return *card;
}

}  // namespace

DESCRIBE(Skier) {
  FIELDS(boxCollider, leftFrontSki, leftBackSki, rightFrontSki, rightBackSki, animators, skierParticles,
         staminaPanel, verticalControlTrackTypes, turnSpeedCurve, angleStepCoef, boostPower, boostDuration,
         noInputTreshHold, noInputDelayAfterStart, noInputDelayAfterJump, boostSlowDown, bostSlowingCurve,
         isDebugPlay);
}

void Skier::Awake() {
  AudioManager::Instance()->PlayAmbient(AudioLibrary::Instance().game_AmbientWind);
}

void Skier::Start() {
  SetRaceTimeScale(1);
  TurnBody(STRAIGHT_DOWN);
  StartRoutine(PrepareWhenTrackIsSet());
}

void Skier::OnDestroy() {
  // A skier destroyed during slow motion would otherwise leave the race time scale lowered.
  SetRaceTimeScale(1);
}

// Subscribing comes before PrepareDataForStart, so the handlers are in place when that raises
// OnStart.
Routine Skier::PrepareWhenTrackIsSet() {
  while (!track) co_await NextFrame();
  MoveTrackToSkier();
  gates = SlalomGate::ReplaceSlalomGatePlaceholders(*track, *this);
  SubscribeEvents();
  skierParticles->SetSkierParticles();
  PrepareDataForStart();
}

void Skier::MoveTrackToSkier() {
  if (const auto marker = track->Find("SkierStartingPosition")) {
    // The offset is assigned, not added, so the marker meets the skier only if the track still
    // stands at the origin in x and y. With the skier at (0, 0) and the marker at (3, 40), the
    // track goes to (-3, -40).
    track->position = {Vec2(Owner().WorldPosition() - marker->WorldPosition()), 0};
  }
}

void Skier::SubscribeEvents() {
  GameEvents::OnObstacle.Add(this, &Skier::HitObstacle);
  GameEvents::OnCheckPoint.Add(this, [this](Vec3 position) { currentCheckpointPosition = position; });
  // This flag releases the wait in CheckPointReset, which clears it again after the respawn.
  GameEvents::OnCheckpointResume.Add(this, [this] { canResetPosition = true; });
  GameEvents::OnBoost.Add(this, &Skier::BoostSkier);
  // Registered as a member function, because SetPenalty removes itself by the same pointer.
  GameEvents::OnModifierActivate.Add(this, &Skier::SetPenalty);
}

// If the race is already paused, STARTING goes into previousSkierState and the pause stays in
// force.
void Skier::PrepareDataForStart() {
  const GameManager& manager = *GameManager::Instance();
  const TrackData& trackData = *manager.Track;
  const DefinitionCard& card = RacingCard();

  if (const SkierInfo* info = GameDataHolder::GetSkier(card.id_skier)) {
    GetInChildren<SkierGraphicsSetter>()->SetSkierGraphics(*info);
  }
  // A suited card halves the throttle from 2 to 1, and with it the stamina cost of a landing.
  if (SuitsTrack(card, FindTrackRow(manager, trackData.trackId))) staminaThrottleModifier = 1;
  isFreeride = manager.trackMode == TrackMode::Freeride;
  hasVerticalControl = std::ranges::count(verticalControlTrackTypes, trackData.discipline) > 0;
  animators->SetSkiingPosition(SkierPose::NEUTRAL);
  parameters.ApplySkierAttributes(card);
  // Has to follow ApplySkierAttributes, which resets the parameters and would wipe out the skills.
  SkillApplicator::ApplySkills(Owner(), EquippedSkillDefinitions(card.id_skier), parameters,
                               *track->Get<Track>());
  staminaPanel->Initialize(card, *this);

  // A tutorial may have paused the race already.
  (IsPaused() ? previousSkierState : skierState) = SkierStates::STARTING;
  animators->StartSkiing();
  GameEvents::OnStart.Raise();
  noInputDelay = noInputDelayAfterStart;
  if (!isDebugPlay) AnalyticsData::InitializeAnalyticsData(trackData.trackId, card.id_card, RACE_TYPE, *this);
}

}  // namespace game
