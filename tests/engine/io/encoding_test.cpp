/*
 * Checks the MD5 and Base64 helpers against known results, and that malformed Base64 gives no
 * value.
 */
#include "engine/io/encoding.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Encoding, MatchesThePublishedVectors) {
  EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\0", 2), "/wA="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ToBase64(bytes), text);
    // A line break after the text is tolerated when decoding.
    EXPECT_EQ(FromBase64(text + "\r\n"), bytes);
  }
}

TEST(Encoding, RefusesWhatIsNotBase64) {
  // In turn: padding missing, too much padding, a character after padding, text going on after the
  // padding, and a character outside the alphabet.
  for (const char* text : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Z*g="}) EXPECT_FALSE(FromBase64(text)) << text;
}

}  // namespace
}  // namespace engine
