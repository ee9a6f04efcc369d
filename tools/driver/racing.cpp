/*
 * Takes a `Driver` into a race and steers it to the finish. Both methods wait for the skier to
 * exist before going on, and the steering alternates with `Step`, one decision a frame.
 */
#include "autopilot/autopilot.h"
#include "autopilot/race_setup.h"
#include "driver/driver.h"
#include "game/race/skier/skier.h"

namespace driver {
namespace {

// 10800 frames, which is three minutes of game time at `FRAME`.
constexpr int LONGEST_RACE_FRAMES = 180 * 60;

}  // namespace

void Driver::StartRace(int trackId, std::optional<int> cardId, std::vector<int> skillIds) {
  AwaitMenu();
  Await(autopilot::StartRace(trackId, cardId, std::move(skillIds)));
  WaitUntil([] { return static_cast<bool>(autopilot::Autopilot::FindSkier()); }, "the skier to be ready");
}

void Driver::Autopilot(float skill, const std::function<bool()>& until) {
  engine::Ref<game::Skier> skier;
  // The condition also stores what it finds, so `skier` is set once the wait returns.
  WaitUntil([&] { return static_cast<bool>(skier = autopilot::Autopilot::FindSkier()); }, "a race");
  {
    autopilot::Autopilot pilot(*skier, skill);
    for (int frame = 0; !pilot.HasFinished() && !(until && until()); ++frame) {
      if (pilot.HasCrashed()) throw Failure("The autopilot crashed");
      if (frame == LONGEST_RACE_FRAMES) throw Failure("The autopilot did not reach the finish");
      pilot.Steer();
      Step();
    }
  }
  // Lets the game see the finger lift.
  Step();
}

}  // namespace driver
