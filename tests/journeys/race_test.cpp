/*
 * Drives whole races with an autopilot or with simulated touches and checks physics, timing,
 * sounds, dialogs and the reports that reach the server. A helper starts the race, finds the skier
 * and records the sounds played; its steering methods bring the skier to a chosen feature of the
 * track, where the test then acts. Y falls as the skier goes downhill, so places further down have
 * smaller values. Time scale, game mode and event handlers are global, which is why tests check
 * them or clean up after themselves.
 */
#include "autopilot/autopilot.h"
#include "autopilot/race_setup.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "game/core/data_holder.h"
#include "game/core/data_manipulator.h"
#include "game/core/game_manager.h"
#include "game/core/registries/track_holder.h"
#include "game/race/effectors/jump_effector.h"
#include "game/race/game_events.h"
#include "game/race/gates/gate_tracker.h"
#include "game/race/ghost/ghost_player.h"
#include "game/race/ghost/ghost_recorder.h"
#include "game/race/race_time.h"
#include "game/race/skier/skier.h"
#include "game/race/skills/skill_component.h"
#include "game/race/track/course.h"
#include "game/race/track/track.h"
#include "game/ui/audio/audio_manager.h"
#include "journeys/support/journey.h"

namespace journeys {
namespace {

using namespace game;
using enum Skier::SkierStates;
using testing::Contains;
using testing::HasSubstr;

constexpr int SKI_SCHOOL = 2, MEADOW_RUN = 101, OLD_LARCH_DROP = 104, PILLOW_WOODS = 501;

/// A race on a track, from its countdown on.
class Race {
 public:
  // The race has to be started before the skier can be looked up. The handler captures this
  // object, so a Race must stay where it was built, and sounds from before this point are not
  // recorded.
  Race(Session& game, int trackId, std::optional<int> cardId = std::nullopt) : game(game) {
    game.StartRace(trackId, cardId);
    skier = autopilot::Autopilot::FindSkier();
    AudioSource::OnAnyPlay.Add(this, [this](const Sound& sound) { heard.push_back(sound); });
  }
  // The event is static and outlives the race; a handler left behind would write into a destroyed
  // list.
  ~Race() { AudioSource::OnAnyPlay.RemoveAll(this); }

  const std::vector<Feature>& Features() const { return skier->track->Get<Course>()->Layout().features; }
  // The track must have a feature of this kind, as the search result is dereferenced directly. The
  // first one is the first in the layout's order.
  Vec2 First(FeatureKind kind) const { return std::ranges::find(Features(), kind, &Feature::kind)->position; }
  int Count(FeatureKind kind) const {
    return static_cast<int>(std::ranges::count(Features(), kind, &Feature::kind));
  }

  // Hands control back once the skier is below y: SkiDownTo(-40) stops at the first check where
  // the position is under -40.
  void SkiDownTo(float y) {
    game.Autopilot(1, [&] { return skier->Owner().position.y < y; });
  }

  /// Skis down to just above a place and moves over, so that the skier is about to run into it.
  void AimAt(Vec2 place, float runIn = 4) {
    // With the default run-in and a place at y = -60, the autopilot lets go just below y = -56,
    // about 4 units before it.
    SkiDownTo(place.y + runIn);
    HeadFor(place);
  }

  /// Moves the skier over, so that the present heading leads into the place.
  void HeadFor(Vec2 place) {
    const Vec2 heading = skier->Motion().velocity;
    // Follows the heading backwards from the place. With a velocity of (2, -10) and 4 units still
    // to go, x becomes place.x - 0.8, and the skier drifts those 0.8 back on the way down. The
    // vertical speed must not be zero.
    skier->Owner().position.x = place.x + heading.x / heading.y * (skier->Owner().position.y - place.y);
  }

  Session& game;
  Ref<Skier> skier;
  std::vector<Sound> heard;
};

const AudioLibrary& Sounds() {
  return AudioLibrary::Instance();
}

// Both values are checked, because slow motion that restored only the scale would leave the
// physics running at another step.
void ExpectNormalTime() {
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_EQ(Time::FixedDeltaTime(), Time::DEFAULT_FIXED_STEP);
}

/// Whether any of the skier's animators has that switch on.
bool Holds(const Ref<Skier>& skier, std::string_view flag) {
  return std::ranges::any_of(skier->Owner().GetAllInChildren<Animator>(),
                             [&](const Ref<Animator>& animator) { return animator->GetBool(flag); });
}

bool Spraying(const Ref<Skier>& skier) {
  return skier->Owner().Find("LeftSkiParticles")->Get<ParticleSystem>()->IsPlaying();
}

// The comparison is strict, so of several equally fast cards the first in the map's order wins.
// The discipline needs at least one card faster than the default one, or the default's id comes
// back.
int FastestCard(int discipline) {
  DefinitionCard fastest;
  for (const auto& [id, card] : DataHolder::definitionCardsMap) {
    if (card.type_skier == discipline && card.speed > fastest.speed) fastest = card;
  }
  return fastest.id_card;
}

using Racing = Journey;

/// The answer that counts the player's races on the server.
std::string RacesTaken(Session& game, int user) {
  return game.Server().Ask(user, "{ log_match { num } }");
}

TEST_F(Racing, EveryTrackCanBeSkiedCleanlyWithItsUsualCardAndTheFastestAndTheServerTakesEachRun) {
  Play([](Session& game) {
    const int user = game.StartAsPlayer();
    // After the tutorial, a race down one of its tracks asks for the ranking of a resort that is none.
    game.AllowError("There is no such resort");
    game.AllowError("The server gave no ranking of resort 0");
    for (const TrackData& track : TrackHolder::instance().tracksArray) {
      // The empty option leaves the choice of card to the start of the race; the second pass takes
      // the fastest card of the track's discipline.
      for (const auto card : {std::optional<int>(), std::optional(FastestCard(track.discipline))}) {
        SCOPED_TRACE(fmt::format("{}, card {}", track.trackName, card.value_or(0)));
        const Race race(game, track.trackId, card);
        // The tutorial's tracks lie in no resort.
        const int resort = track.trackId > 100 ? GameManager::Instance()->CurrentResortID : 0;
        // Done after the start, when the card in use is known. The server's account is then made
        // to own that card and the resort, to match the run it is about to receive.
        local_server::ChangePlayer(game.Server(), user,
                                   {.cards = {{DataHolder::currentUserPlayer->id_card, 1}},
                                    .resorts = resort ? std::set{resort} : std::set<int>()});
        // The server's answer is kept as text and compared later; any change in it means that the
        // run was counted.
        const std::string taken = RacesTaken(game, user);
        int lines = 0, falls = 0;
        // Splits and checkpoints feed one counter, which must equal the sum of both kinds in the
        // layout. The handlers are tied to this skier and refer to locals of this pass.
        GameEvents::OnSplitTimeEnter.Add(race.skier.Get(), [&] { ++lines; });
        GameEvents::OnCheckPoint.Add(race.skier.Get(), [&] { ++lines; });
        GameEvents::OnCheckpointRestart.Add(race.skier.Get(), [&] { ++falls; });
        game.Autopilot();

        EXPECT_EQ(race.skier->track->Get<Track>()->passGates, race.Count(FeatureKind::Gate));
        EXPECT_EQ(lines, race.Count(FeatureKind::Split) + race.Count(FeatureKind::Checkpoint));
        EXPECT_EQ(falls, 0);
        game.WaitUntil([&] { return RacesTaken(game, user) != taken; }, "the server to take the run");
      }
    }
  });
}

TEST_F(Racing, TheSameTouchesGiveTheRecordedTimeAndItsGhostSkisTheSameLine) {
  Play([](Session& game) {
    constexpr float SKILL_OF_THE_FIRST_OPPONENT = 0.1f;
    game.StartAsPlayer();
    for (int run = 0; run < 2; ++run) {
      const Race race(game, MEADOW_RUN);
      const Ref<GhostPlayer> ghost = Scenes::FindFirst<GhostPlayer>();
      ASSERT_TRUE(ghost);
      float widestGap = 0;
      // The callback only measures: it returns false each time, so the autopilot goes on to the
      // finish while the widest distance is kept.
      game.Autopilot(SKILL_OF_THE_FIRST_OPPONENT, [&] {
        widestGap = std::max(widestGap, glm::distance(ghost->Owner().position, race.skier->Owner().position));
        return false;
      });

      SCOPED_TRACE("After a change to the physics or to the track, run `make ghosts`");
      EXPECT_LT(widestGap, 0.5f);
      // Compared exactly, without a tolerance, since the same input has to give the same time. The
      // positions above may differ by up to half a unit.
      EXPECT_EQ(DataHolder::currentUserPlayer->finalTime, DataHolder::currentOpponentPlayer->finalTime);
      EXPECT_EQ(DataHolder::currentUserPlayer->splitTime, DataHolder::currentOpponentPlayer->splitTime);
      // The same time as the opponent's is a win.
      EXPECT_TRUE(Holds(race.skier, "Win"));
      EXPECT_FALSE(Holds(race.skier, "Lose"));
    }
  });
}

TEST_F(Racing, GatesChimeOrCostTwoSecondsAndSplitsShowTheGap) {
  Play([](Session& game) {
    game.StartAsPlayer();
    Race race(game, MEADOW_RUN);
    // Aims 4.6 units to the left of the first gate's position, so that the skier hits the gate
    // instead of passing it properly.
    race.AimAt(race.First(FeatureKind::Gate) - Vec2{4.6f, 0});
    game.Expect("PENALTY! + 2s");
    game.Expect("+ 02.00");
    game.Shot("race-penalty");
    EXPECT_THAT(race.heard, Contains(Sounds().game_DoublePolehit));
    EXPECT_THAT(race.heard, Contains(Sounds().game_failedBranka));

    // Four units past the split line, so that the gap is already on show and the gates before it
    // have been passed.
    race.SkiDownTo(race.First(FeatureKind::Split).y - 4);
    EXPECT_THAT(race.heard, Contains(Sounds().game_cezBranku));
    EXPECT_FALSE(game.Sees("PENALTY!*"));
    EXPECT_THAT(game.TextOf("Split1"), testing::MatchesRegex("[-+][0-9.]+"));

    game.Autopilot();
    // The race clock leaves the penalties out. With 41.30 on the clock and one missed gate, the
    // total shown and sent is 43.30.
    const float total =
        race.skier->timer.mainGameTimer + 2 * static_cast<float>(race.skier->PenaltyCounter());
    game.Expect("Time " + RaceTime::Display(total));
    game.Shot("race-finish");
    EXPECT_EQ(DataHolder::currentUserPlayer->finalTime, RaceTime::Server(total));

    // A pointer that is switched on again after the last gate has nothing to show.
    const auto pointer = race.skier->GetInChildren<GateTracker>();
    pointer->SetActive(true);
    game.Step();
    EXPECT_FALSE(pointer->Owner().Find("TrackerImage")->IsActive());

    // The stored best time and ghost are read only after the verdict has set the player's ghost.
    game.WaitUntil([] { return DataHolder::currentUserPlayer->ghost.has_value(); }, "the verdict");
    EXPECT_EQ(DataManipulator::Load<float>("GhostBestTime101"), total);
    const auto stored = DataManipulator::Load<std::vector<uint8_t>>("Ghost101").value();
    // The file holds the packed form and the player the Base64 form, so the bytes are unpacked and
    // encoded again before they are compared.
    EXPECT_EQ(GhostPath::Unpack(std::string(stored.begin(), stored.end())).ToBase64(),
              DataHolder::currentUserPlayer->ghost);
  });
}

TEST_F(Racing, IceAndDeepSnowChangeTheHandlingAndTheSound) {
  Play([](Session& game) {
    game.StartAsPlayer();
    Race race(game, SKI_SCHOOL);
    // A reference, so the checks below see the present values as the snow changes.
    const SkierParameters& parameters = race.skier->parameters;
    const auto loop = [] { return AudioManager::Instance()->loopingSfxAS->clip; };

    race.SkiDownTo(race.First(FeatureKind::Ice).y);
    EXPECT_LT(parameters.effectorAngleStepModifier, 0.6f);
    EXPECT_EQ(loop(), Sounds().game_iceLoop);

    // The longer run-in of 12 units stops on ordinary snow, where the modifier must be back at 1
    // and the usual loop playing. The wait below then carries the skier into the deep snow.
    race.AimAt(race.First(FeatureKind::DeepSnow), 12);
    EXPECT_EQ(parameters.effectorAngleStepModifier, 1);
    EXPECT_EQ(loop(), Sounds().game_skiingLoop);
    const float speed = race.skier->Speed();
    game.Wait(0.9f);
    EXPECT_LT(race.skier->Speed(), speed - 2);
    EXPECT_EQ(loop(), Sounds().game_deepSnowLoop);
  });
}

TEST_F(Racing, ABigJumpSlowsTimeAndADoubleTapFlips) {
  Play([](Session& game) {
    game.StartAsPlayer();
    Race race(game, OLD_LARCH_DROP);
    // The autopilot stops at the moment of take-off, so the two taps fall into the flight and
    // count as a double tap.
    game.Autopilot(1, [&] { return race.skier->IsJumping(); });
    game.TapAt({0, 0});
    game.TapAt({0, 0});
    game.Wait(0.3f);
    EXPECT_LT(Time::TimeScale(), 0.5f);
    EXPECT_THAT(race.skier->Get<GhostRecorder>()->Recorded().points,
                Contains(testing::Field(&GhostPoint::skiEvent, SkierEvent::JumpSalto)));

    game.WaitUntil([&] { return !race.skier->IsJumping(); }, "the landing");
    ExpectNormalTime();
  });
}

TEST_F(Racing, APauseFreezesEverythingAndAnAlpineCrashEndsTheRun) {
  Play([](Session& game) {
    game.StartAsPlayer();
    Race race(game, MEADOW_RUN);
    race.SkiDownTo(-40);
    game.Tap("PauseButton");
    const Ref<GhostPlayer> ghost = Scenes::FindFirst<GhostPlayer>();
    // Returns copies, so the tuple taken at the pause stays as it was while the dialogs are used.
    const auto state = [&] {
      return std::tuple(race.skier->Owner().position, ghost->Owner().position,
                        race.skier->timer.mainGameTimer);
    };
    const auto frozen = state();
    game.Shot("race-pause");
    // The times to beat read as the race clock does, not in the form that the server keeps them in.
    for (const char* task : {"Task1/Time", "Task2/Time", "Task3/Time"})
      EXPECT_THAT(game.TextOf(task), testing::MatchesRegex(R"([0-9]+:[0-9]{2}\.[0-9]{2})")) << task;
    game.Tap("Settings");
    game.Shot("race-settings");
    game.Tap("GhostToggle");
    game.Tap("SettingsUI/Close");
    game.ExpectNot("SettingsUI");
    EXPECT_TRUE(state() == frozen);
    EXPECT_FALSE(ghost->IsVisible());

    game.Tap("Continue");
    // A long drag to the right steers the skier off the course; the crash is expected on that
    // side, beyond x = 5.
    game.DragFrom({-200, 0}, {300, 0});
    game.Expect("Crashed!");
    game.Shot("race-crash");
    EXPECT_GT(race.skier->Owner().position.x, 5);
    game.Tap("Try again");
    // The reference turns empty when the old skier is destroyed. From here on race.skier is of no
    // use, and the next wait looks the new skier up instead.
    game.WaitUntil([&] { return !race.skier; }, "the restart");

    game.Tap("PauseButton");
    game.Tap("Restart");
    game.WaitUntil([] { return Time::TimeScale() == 1 && autopilot::Autopilot::FindSkier(); }, "the restart");

    game.Tap("PauseButton");
    game.Tap("Give up");
    game.WaitUntil([] { return !Scenes::Find("Slalom"); }, "the menu");
    ExpectNormalTime();
    game.Wait(2);
    const auto reports = RemoteLog(game.Server(), "log_race_results");
    // One report for each way of leaving a run, in order: crash, restart, giving up. The last one
    // still says one pause although the test has paused three times, so the count starts again
    // with each run.
    ASSERT_EQ(reports.size(), 3);
    EXPECT_THAT(reports[0], AllOf(HasSubstr(R"("action":4)"), HasSubstr(R"("gate_info":"1: 9)"),
                                  HasSubstr(R"("pauses":1)")));
    EXPECT_THAT(reports[1], HasSubstr(R"("action":6)"));
    EXPECT_THAT(reports[2], AllOf(HasSubstr(R"("action":5)"), HasSubstr(R"("gate_info":"")"),
                                  HasSubstr(R"("pauses":1)")));
  });
}

TEST_F(Racing, AFreerideCrashReturnsToTheCheckpointWithNothingLeftOver) {
  Play([](Session& game) {
    game.StartAsPlayer();
    Race race(game, PILLOW_WOODS);
    const Vec2 checkpoint = race.First(FeatureKind::Checkpoint);
    race.SkiDownTo(checkpoint.y - 4);
    game.Expect("Checkpoint");
    const float usualAcceleration = race.skier->parameters.maxStamAcceleration;

    // Four seconds of 10 % more top speed for a gate, which outlast a fall.
    SkillApplicator::ApplySkills(race.skier->Owner(), {"{4:0, 31:10, 21:4}"}, race.skier->parameters,
                                 *race.skier->track->Get<Track>());
    // A reference again, so that it follows the skill as it starts and runs out.
    const float& skillSpeed = race.skier->parameters.skillTopSpeedFactor;

    // The second fall comes in the middle of the push-off, a boost, a long flight and a timed skill.
    for (int fall = 0; fall < 2; ++fall) {
      // The first fall happens with nothing else going on. Before the second, a boost, a jump and
      // a passed gate are set off by hand, so the respawn has all of them to undo or carry over.
      if (fall > 0) {
        GameEvents::OnBoost.Raise(2, 30);
        race.skier->OnJumpingStarted({.jumpLenghtModifier = 0.01f});
        GameEvents::OnPassGate.Raise();
      }
      race.skier->Owner().position.x += 12.5f;
      game.WaitUntil([&] { return race.skier->State() == COASTING; }, "the fall");
      // The skill answers to a gate, so it is still 0 at the first fall. At the second, the gate
      // event has just raised it to 0.1, the 10 %, and the fall must not end it.
      EXPECT_NEAR(skillSpeed, fall > 0 ? 0.1f : 0, 1e-6);
      // The clock at the moment of the fall has to be the clock at the respawn, to the exact
      // value: waiting at the checkpoint costs no time.
      const float clock = race.skier->timer.mainGameTimer;
      if (fall == 0) {
        // A pause while the skier waits at the checkpoint gives the clock and the spray back to the respawn.
        game.WaitUntil([&] { return Vec2(race.skier->Owner().position) == checkpoint; }, "the checkpoint");
        game.Tap("PauseButton");
        game.Tap("Continue");
        EXPECT_FALSE(Spraying(race.skier));
      }
      game.WaitUntil([&] { return race.skier->State() == PLAYING; }, "the respawn");
      EXPECT_EQ(race.skier->timer.mainGameTimer, clock);
      EXPECT_EQ(Vec2(race.skier->Owner().position), checkpoint);
      EXPECT_FALSE(race.skier->IsJumping());
    }
    game.WaitUntil([&] { return skillSpeed == 0; }, "the end of the skill");
    game.Autopilot();
    // A boost that the fall cut short must not leave its acceleration behind; the tolerance allows
    // for rounding.
    EXPECT_NEAR(race.skier->parameters.maxStamAcceleration, usualAcceleration, 1e-4);
    EXPECT_GT(race.skier->timer.mainGameTimer, 30);
  });
}

TEST_F(Racing, FreerideSlowsForALiftedFingerAndBeforeACliffButAlwaysRecovers) {
  Play([](Session& game) {
    game.StartAsPlayer();
    Race race(game, PILLOW_WOODS);
    race.SkiDownTo(race.First(FeatureKind::Checkpoint).y + 16);
    // No finger is down once the autopilot has stopped, and that alone brings on the slow motion.
    game.WaitUntil([] { return Time::TimeScale() < 0.5f; }, "the slow motion");
    game.Tap("PauseButton");
    game.Wait(1);
    // The pause has to win over the slow motion, which would otherwise set its own scale during
    // this second.
    EXPECT_EQ(Time::TimeScale(), 0);
    game.Tap("Continue");

    const Vec2 cliff = race.First(FeatureKind::RockJump);
    // Aims 7 units beside the cliff's position from only 3 units above it.
    race.AimAt(cliff - Vec2{7, 0}, 3);
    EXPECT_LT(Time::TimeScale(), 0.8f);
    race.SkiDownTo(cliff.y - 20);
    ExpectNormalTime();
  });
}

TEST_F(Racing, ABigJumpKeepsItsOwnSlowMotionWhenTheFingerIsAlreadyOff) {
  Play([](Session& game) {
    game.StartAsPlayer();
    Race race(game, PILLOW_WOODS);
    const Vec2 cliff = race.First(FeatureKind::RockJump);
    race.SkiDownTo(cliff.y + 30);
    game.WaitUntil([] { return Time::TimeScale() < 0.5f; }, "the slow motion for a lifted finger");
    // The skier is moved over only after time has slowed, so the jump begins while the slow motion
    // for the lifted finger is already running.
    race.HeadFor(cliff);
    game.WaitUntil([&] { return race.skier->IsJumping(); }, "the jump");
    // Half a second into the flight, the jump's own slow motion is at its deepest.
    for (int frame = 0; frame < 30; ++frame) game.Step();
    EXPECT_LT(Time::TimeScale(), 0.5f);
    game.WaitUntil([&] { return !race.skier->IsJumping(); }, "the landing");
  });
}

TEST_F(Racing, ATouchInTheAirEndsTheSlowMotionForALiftedFinger) {
  Play([](Session& game) {
    game.StartAsPlayer();
    Race race(game, PILLOW_WOODS);
    race.SkiDownTo(race.First(FeatureKind::Checkpoint).y + 16);
    // Both conditions are needed: canSlowTime has to hold as well before the jump is started by
    // hand below.
    game.WaitUntil([&] { return Time::TimeScale() < 0.5f && race.skier->canSlowTime; },
                   "the slow motion for a lifted finger");
    std::vector<bool> announced;
    GameEvents::OnNoInput.Add(&announced, [&](bool slow) { announced.push_back(slow); });
    // A long jump has no slow motion of its own.
    race.skier->OnJumpingStarted(JumpEffector::ConfigurationOf(JumpEffector::JumpType::LONGJUMP));
    game.TapAt({0, 0});
    EXPECT_TRUE(race.skier->IsJumping());
    // Exactly one announcement, and it says that the slow motion is over. A repeated one would
    // make the list longer.
    EXPECT_EQ(announced, std::vector{false});
    game.WaitUntil([] { return Time::TimeScale() == 1; }, "normal time");
    // The handler writes into a local vector, so it has to go before the vector does.
    GameEvents::OnNoInput.RemoveAll(&announced);
  });
}

TEST_F(Racing, OnlyACardOfTheRecommendedKindSavesStaminaAlsoInAnEvent) {
  Play([](Session& game) {
    constexpr int TECHNICIAN = 52, SPRINTER = 202;
    game.StartAsPlayer();
    DataHolder::definitionEventModifiers.clear();
    const auto spent = [&](int trackId, int cardId, GameMode mode) {
      GameManager::Instance()->gameMode = mode;
      // Only started here and awaited further down, so that the resort can be changed while the
      // race is still loading.
      const Task<> load = autopilot::StartRace(trackId, cardId);
      // An event is entered from any resort, or from none.
      if (mode == GameMode::Event) GameManager::Instance()->CurrentResortID = 0;
      game.Await(load);
      game.Wait(3.4f);
      const Ref<Skier> skier = autopilot::Autopilot::FindSkier();
      // Average stamina spent per second of the race clock, rounded: 3.3 spent in 3.0 seconds
      // gives 1.1, hence 1. The clock is used instead of the 3.4 seconds waited.
      return RoundToInt((skier->parameters.stamina - skier->parameters.currentStamina) /
                        skier->timer.mainGameTimer);
    };
    EXPECT_EQ(spent(MEADOW_RUN, TECHNICIAN, GameMode::Normal), 1);
    EXPECT_EQ(spent(MEADOW_RUN, SPRINTER, GameMode::Normal), 2);
    // The technician who spends 1 per second on the run before spends 2 here, so the saving
    // depends on the pairing of card and track and not on the card alone.
    EXPECT_EQ(spent(SKI_SCHOOL, TECHNICIAN, GameMode::Normal), 2);
    EXPECT_EQ(spent(MEADOW_RUN, TECHNICIAN, GameMode::Event), 1);
  });
}

TEST_F(Racing, BoostsAppearOnlyForTheirModifier) {
  Play([](Session& game) {
    game.StartAsPlayer();
    const auto timeWith = [&](GameMode mode, EventModifierTypes type) {
      // Without modifiers to draw, an event race starts like any other.
      DataHolder::definitionEventModifiers.clear();
      GameManager::Instance()->gameMode = mode;
      Race race(game, MEADOW_RUN);
      // Raised by hand after the race has been set up, as the list of modifiers it could draw from
      // is empty.
      GameEvents::OnModifierActivate.Raise({.type = static_cast<int>(type), .effect_value = 1.5f});
      race.SkiDownTo(-150);
      return race.skier->timer.mainGameTimer;
    };
    // The start boost is announced here too, but in a normal race, where it must have no effect.
    // The event race with only a finish boost has to match this time exactly down to y = -150, and
    // the one with a start boost must beat it by over half a second.
    const float plain = timeWith(GameMode::Normal, EventModifierTypes::StartBoost);
    EXPECT_EQ(timeWith(GameMode::Event, EventModifierTypes::FinishBoost), plain);
    EXPECT_LT(timeWith(GameMode::Event, EventModifierTypes::StartBoost), plain - 0.5f);
  });
}

}  // namespace
}  // namespace journeys
