/*
 * Drives the game through its large scene changes: into a race, through a retry, back to the menu
 * and through a full restart of the app. Each test runs its steps inside Play, whose Session
 * waits, taps and gives access to the local server, while GameManager does the scene work being
 * tested. Faults are planted in the server's traffic ahead of the step that is to meet them. A Ref
 * taken before a change and tested after it tells whether the old object is gone.
 */
#include "autopilot/race_setup.h"
#include "engine/scene/scene.h"
#include "game/content/asset_bundle_manager.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/registries/track_holder.h"
#include "journeys/support/journey.h"

namespace journeys {
namespace {

using namespace game;
using testing::ElementsAre;
using SceneFlow = Journey;

constexpr int PACKED_TRACK = 101;
/// In a resort too far ahead for a new player to have its bundle.
constexpr int BUNDLED_TRACK = 301;
// Used both to pick out the download in the server's traffic and as the name under which
// AssetBundleManager knows the bundle.
constexpr const char* ITS_BUNDLE = "emberhorn";

std::vector<std::string> LoadedScenes() {
  std::vector<std::string> names;
  for (const Ref<Scene>& scene : Scenes::Loaded()) names.push_back(scene->Name());
  return names;
}

TEST_F(SceneFlow, ABundledTrackIsDownloadedRacedRestartedAndUnloaded) {
  Play([](Session& game) {
    game.StartAsPlayer();
    const Ref<GameManager> manager = GameManager::Instance();
    game.Server().traffic().Spoil(ITS_BUNDLE, {.truncateAt = 200});
    const Task<> race = autopilot::StartRace(BUNDLED_TRACK);
    // Asked for while the first load is still running, so the answer has to be false, and the
    // bundled track has to stay the current one.
    EXPECT_FALSE(manager->PlayTrackAsync(TrackHolder::GetTrack(PACKED_TRACK), false).Result());
    EXPECT_EQ(manager->Track->trackId, BUNDLED_TRACK);
    game.Await(race);
    EXPECT_FALSE(manager->MainMenuRoot->IsActive());
    // One request got the truncated answer and the second the whole bundle, hence 2.
    EXPECT_EQ(game.Server().traffic().Count(ITS_BUNDLE), 2);

    const Ref<Scene> firstRace = Scenes::Active();
    game.Await(manager->RestartTrack(Object::Create("Retry")));
    // The Ref turns false once its scene is destroyed: the retry replaced the race instead of
    // stacking a second one on it.
    EXPECT_FALSE(firstRace);
    EXPECT_THAT(LoadedScenes(), ElementsAre("NewMainMenu", "Slalom"));

    game.Await(manager->LoadMainMenu());
    EXPECT_THAT(LoadedScenes(), ElementsAre("NewMainMenu"));
    EXPECT_TRUE(manager->MainMenuRoot->IsActive());
    EXPECT_FALSE(AssetBundleManager::IsBundleLoaded(ITS_BUNDLE));
  });
}

TEST_F(SceneFlow, AFailedRaceLoadTellsThePlayerAndBlocksNothing) {
  Play([](Session& game) {
    game.ExpectError("manifest is not available");
    game.ExpectError("Getting bundleinfo.php returned 503");
    game.StartAsPlayer();
    // Comes after the start, so that the race load has to ask for the bundle information anew and
    // meets the 503 planted next.
    AssetBundleManager::Reset();
    game.Server().traffic().Spoil("bundleinfo.php", {.status = 503});
    EXPECT_THROW(game.Await(autopilot::StartRace(BUNDLED_TRACK)), std::runtime_error);
    EXPECT_TRUE(GameManager::CanRestart());

    game.Expect("The race could not be loaded*");
    game.Tap("OK");
    // Only one answer was spoiled, so the same race loads now, without a restart of the game in
    // between.
    game.Await(autopilot::StartRace(BUNDLED_TRACK));
  });
}

TEST_F(SceneFlow, RestartsAskedForDuringARaceLoadRunOnceWhenItEnds) {
  Play([](Session& game) {
    game.StartAsPlayer();
    const Ref<GameManager> manager = GameManager::Instance();
    // The start has already asked for the user, so the check at the end counts from here.
    const int starts = game.Server().traffic().Count("user");
    const Task<> race = autopilot::StartRace(PACKED_TRACK);
    GameManager::RestartApp();
    GameManager::RestartApp();
    EXPECT_EQ(GameManager::Instance(), manager);

    game.Expect("Splash");
    game.AwaitMenu();
    // Gives a second restart time to show itself; it would raise the count below to starts + 2.
    game.Wait(5);
    EXPECT_FALSE(manager);
    EXPECT_THAT(LoadedScenes(), ElementsAre("NewMainMenu"));
    EXPECT_EQ(game.Server().traffic().Count("user"), starts + 1);
  });
}

TEST_F(SceneFlow, FiveMinutesInTheBackgroundRestartTheGame) {
  Play([](Session& game) {
    game.StartAsPlayer();
    game.Wait(5);
    const Ref<GameManager> manager = GameManager::Instance();
    // 299 seconds stay one short of five minutes and 301 go one past, so the same manager must
    // survive the first absence and not the second.
    game.Minimise(299);
    game.Wait(1);
    EXPECT_TRUE(manager);

    game.Minimise(301);
    game.Expect("Splash");
    game.AwaitMenu();
    EXPECT_FALSE(manager);
  });
}

TEST_F(SceneFlow, TheBestTrackHasTheLowestOpenTask) {
  Play([](Session& game) {
    game.StartAsPlayer({.beatenTasks = {{101, 2}, {102, 1}, {103, 1}, {104, 3}}});
    const Ref<GameManager> manager = GameManager::Instance();
    manager->CurrentResortID = 1;
    manager->NewLastTrackInResorts(1, 3);
    // Tracks count from 0 here. 102 and 103 tie with one beaten task each, and the earlier, 102,
    // is number 1.
    EXPECT_EQ(manager->GetBestTrackInCurrentResort(), 1);

    DataHolder::definitionOpponentsMap.clear();
    // With no opponents there are no tasks to compare, and the answer falls back to the last track
    // set above, 3.
    EXPECT_EQ(manager->GetBestTrackInCurrentResort(), 3);
  });
}

}  // namespace
}  // namespace journeys
