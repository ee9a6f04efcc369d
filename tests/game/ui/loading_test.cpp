/*
 * Checks ShowLoading and ShowDownloading, which hand on the result or failure of a task and show
 * an indicator while it is slow. The tests finish the work by hand through a TaskSource and count
 * the spinners present before and after.
 */
#include "engine/io/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/ui/loading/loading_task_extensions.h"
#include "support/engine_test.h"

namespace game {
namespace {

class LoadingTest : public EngineTest {
 protected:
  LoadingTest() { Device::Configure({.dataFolder = testing::TempDir() + "quorvane_nothing_stored"}); }

  // Looks through all images and not only the container's, so the indicator of ShowDownloading is
  // counted too.
  static size_t Indicators() { return std::ranges::count_if(Scenes::FindAll<Image>(), IsSpinner); }
  static bool IsSpinner(const Ref<Image>& image) { return image->Owner().name == "Spinner"; }

  Ref<Object> container = Object::Create("List");
  TaskSource<int> work;
};

TEST_F(LoadingTest, QuickWorkShowsNothing) {
  const Task<int> decorated = ShowLoading(work.GetTask(), container);
  // Just short of the default delay: nothing shows at 0.45 s here, but indicators are up at 0.55 s
  // in the next test.
  Seconds(0.45f);
  EXPECT_EQ(Indicators(), 0u);
  work.Complete(7);
  EXPECT_EQ(decorated.Result(), 7);
  // The work is already done, so even a delay of 0 shows nothing.
  EXPECT_EQ(ShowLoading(work.GetTask(), container, {}, 0).Result(), 7);
  EXPECT_EQ(Indicators(), 0u);
  // Goes past the delay, in case its timer still adds an indicator after the work has ended.
  Seconds(1);
  EXPECT_EQ(Indicators(), 0u);
}

TEST_F(LoadingTest, SlowWorkShowsIndicatorsUntilItFailsAndPassesTheFailureOn) {
  const Color veil{1, 0, 0, 0.5f};
  const Ref<Object> closed = Object::Create("Closed"), closing = Object::Create("Closing");
  const Task<int> decorated = ShowLoading(work.GetTask(), std::vector{container, closed, closing}, veil);
  const Task<> downloading = ShowDownloading(work.GetTask());
  // Destroyed before the delay ends, so it gets no indicator. The three are those of container,
  // closing and the download.
  closed->Destroy();
  Seconds(0.55f);
  EXPECT_EQ(Indicators(), 3u);
  EXPECT_EQ(container->GetInChildren<Image>()->color, veil);

  // Destroyed while its indicator is up, so the clean-up after the failure must cope with a
  // container that is gone.
  closing->Destroy();
  Frames();
  work.Fail(std::make_exception_ptr(std::range_error("lost")));
  Frames();
  EXPECT_EQ(Indicators(), 0u);
  EXPECT_THROW(decorated.Result(), std::range_error);
  EXPECT_THROW(downloading.Result(), std::range_error);
}

TEST_F(LoadingTest, NoDelayShowsAtOnceAndNoContainerStillWaits) {
  // A null container is reported as an error, but the task still waits for the work and gives its
  // result.
  const Task<int> uncontained = ShowLoading(work.GetTask(), Ref<Object>());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Loading container not initialized!")));
  ShowLoading(work.GetTask(), container, {}, 0);
  EXPECT_EQ(Indicators(), 1u);
  Seconds(1);
  work.Complete(3);
  EXPECT_EQ(uncontained.Result(), 3);
}

}  // namespace
}  // namespace game
