/*
 * Writes a binary file into a temporary folder and checks that a folder source returns it byte for
 * byte, whole or in part, and gives no value for paths it does not serve.
 */
#include "engine/data/assets.h"

#include <fstream>

#include <unistd.h>

#include "support/engine_test.h"

namespace engine {
namespace {

TEST(FolderSource, ReadsAFileWholeInNoMoreMemoryThanItTakes) {
  const auto folder = std::filesystem::path(testing::TempDir()) / fmt::format("quorvane_assets_{}", getpid());
  std::filesystem::create_directories(folder / "sounds");
  std::string bytes(300'000, 'x');
  // The length is passed because the first byte is a zero, which would otherwise end the literal.
  bytes.replace(1000, 6, std::string("\0\r\n\x1a\xff\n", 6));
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read.
  std::ofstream(folder / "sounds/music.wav", std::ios::binary) << bytes;

  const FolderSource source(folder);
  const std::optional<std::string> read = source.Read("sounds/music.wav");
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, bytes);
  EXPECT_LT(read->capacity(), bytes.size() + 64);
  // Two x's, the six special bytes and two more x's. A part reaching over the end is cut short,
  // and one starting beyond it is an empty string, unlike the missing value for an absent file.
  EXPECT_EQ(source.ReadPart("sounds/music.wav", 998, 10), bytes.substr(998, 10));
  EXPECT_EQ(source.ReadPart("sounds/music.wav", bytes.size() - 3, 10), "xxx");
  EXPECT_EQ(source.ReadPart("sounds/music.wav", bytes.size() + 5, 10), "");
  EXPECT_FALSE(source.Read("sounds/none.wav"));
  EXPECT_FALSE(source.ReadPart("../sounds/music.wav", 0, 10));
  EXPECT_FALSE(source.Read("../sounds/music.wav"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
