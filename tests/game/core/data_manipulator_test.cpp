/*
 * Checks the store of named local files: a value comes back only under its own name and type, a
 * save replaces the file as a whole, and a wipe spares the device id.
 */
#include "game/core/data_manipulator.h"

#include "engine/io/file.h"
#include "support/online_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace DataManipulator;

using LocalFiles = OnlineTest;

TEST_F(LocalFiles, LoadOnlyWhatWasSavedUnderThatNameAndType) {
  EXPECT_FALSE(Load<int>(Storage::SESSIONCOUNTER));
  Save(7, Storage::SESSIONCOUNTER);
  EXPECT_EQ(Load<int>("SESSIONCOUNTER"), 7);
  EXPECT_FALSE(Load<bool>(Storage::SESSIONCOUNTER));

  // An empty optional is refused with an error, and the value saved before survives.
  Save(std::optional<int>(), Storage::SESSIONCOUNTER);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Data saved to SESSIONCOUNTER have no value."));
  EXPECT_EQ(Load<int>(Storage::SESSIONCOUNTER), 7);

  for (const char* damaged : {"", "not a stream"}) {
    File::Write(GetDataPath() / "SESSIONCOUNTER.dat", damaged);
    EXPECT_FALSE(Load<int>(Storage::SESSIONCOUNTER));
  }
  // A name that would climb out of the data folder is rejected by an exception.
  EXPECT_THROW(SaveTaskData("ghost", "1_Ghost_../../x", "TaskData"), std::invalid_argument);
}

TEST_F(LocalFiles, ASaveNeverWritesIntoTheOldFile) {
  Save(1, "Count");
  // The hard link shares the first file's content. Writing in place would change both names, so
  // "Old" still reading 1 proves that the save made a new file.
  fs::create_hard_link(GetDataPath() / "Count.dat", GetDataPath() / "Old.dat");
  Save(2, "Count");
  EXPECT_EQ(Load<int>("Old"), 1);
  EXPECT_EQ(Load<int>("Count"), 2);
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(GetDataPath()), {}), 2);
}

TEST_F(LocalFiles, TheWipeSparesThePrivateDeviceId) {
  const std::string id = Device::UniqueIdentifier();
  Save(true, Storage::MUSIC);
  ClearAllFiles();
  EXPECT_FALSE(fs::exists(GetDataPath()));
  EXPECT_EQ(Device::UniqueIdentifier(), id);
  EXPECT_EQ(fs::status(Device::PersistentDataPath() / "device_id").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace game
