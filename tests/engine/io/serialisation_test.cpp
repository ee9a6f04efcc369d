/*
 * Round-trips records, lists, maps and scalars through JSON and through the binary NRBF format,
 * and feeds both readers malformed input. RECORD names the fields of a type for both formats.
 * Values pass through an intermediate tree, JsonValue or the nrbf value, which is then turned into
 * text or bytes. Bad input must end in JsonError or nrbf::FormatError and in no other exception.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/ordered_map.h"
#include "engine/io/json.h"
#include "engine/io/nrbf.h"

namespace engine {
namespace {

using namespace std::string_literals;

enum class Grade { Low, High };

struct Part {
  int id = 0;
  std::optional<int> level;

  RECORD(id, level)
  bool operator==(const Part&) const = default;
};

struct Whole {
  std::string name = "unnamed";
  float weight = 0;
  bool shiny = false;
  Grade grade = Grade::Low;
  std::vector<std::optional<Part>> parts;
  OrderedMap<int, std::vector<int>> groups;

  RECORD(name, weight, shiny, grade, parts, groups)
  bool operator==(const Whole&) const = default;
};

// Chosen for the awkward cases: a name whose length does not fit a single seven-bit length byte, a
// fraction without an exact binary form, an absent part between present ones, an unset level, keys
// out of sorted order and an empty list.
const Whole SAMPLE{std::string(200, 'x'), 0.1f, true, Grade::High, {Part{1, 2}, {}, Part{3}, Part{4}},
                   {{9, {1, 2}}, {3, {}}}};

template <class T>
T FromText(std::string_view text) {
  return FromJson<T>(JsonValue::Parse(text));
}

template <class T>
std::string Encoded(const T& value) {
  return nrbf::Encode(nrbf::ToValue(value));
}

template <class T>
T Decoded(std::string_view bytes) {
  return nrbf::FromValue<T>(nrbf::Decode(bytes));
}

TEST(Json, WritesFieldsInOrderAndReadsThemBack) {
  // The float is written as the short 0.1 instead of the digits of its widened value, an enum as
  // its number and an unset optional as null.
  EXPECT_EQ(
      ToJson(Whole{.weight = 0.1f, .parts = {Part{7}}}).Dump(),
      R"({"name":"unnamed","weight":0.1,"shiny":false,"grade":0,"parts":[{"id":7,"level":null}],"groups":{}})");
  EXPECT_EQ(FromText<Whole>(ToJson(SAMPLE).Dump()), SAMPLE);
}

TEST(Json, ReadsLooseScalarsAndKeepsDefaultsForMissingMembers) {
  // A null keeps the default name, the case of a member's name does not matter, and the unknown
  // "other" is skipped. Numbers may come as strings, 3.0 passes as an integer, and an enum is read
  // from its name or its number.
  EXPECT_EQ(FromText<Whole>(R"({"name": null, "WEIGHT": "1.5", "shiny": 1, "grade": "High", "other": [],
                                "parts": [{"id": "12", "level": 3.0}]})"),
            (Whole{"unnamed", 1.5f, true, Grade::High, {Part{12, 3}}}));
  EXPECT_EQ(FromText<Whole>(R"({"name": 42, "grade": "1"})"), (Whole{.name = "42", .grade = Grade::High}));
}

TEST(Json, RefusesWhatItCannotConvertWithoutQuotingIt) {
  // The id is beyond the 2147483647 an int can hold, and the last text nests 100,000 arrays, which
  // must be refused without exhausting the stack.
  for (const std::string& text : {""s, "null"s, "[]"s, R"({"name": "secret)"s, R"({"weight": "secret"})"s,
                                  R"({"parts": {}})"s, R"({"parts": [{"id": 3000000000}]})"s,
                                  R"({"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}"}) {
    try {
      FromText<Whole>(text);
      ADD_FAILURE() << text.substr(0, 40);
    } catch (const JsonError& error) {
      // An error text must not carry values from the input, whether parsing or converting failed.
      EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos);
    }
  }
}

// The s suffix keeps the zero bytes, at which a plain literal would end when made into a string.
const std::string HEADER = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0"s;

TEST(Nrbf, WritesTheFormatsOwnRecords) {
  EXPECT_EQ(Encoded("en"s), HEADER + "\6\1\0\0\0\2en\x0b"s);
  EXPECT_EQ(Encoded(5), HEADER + "\4\1\0\0\0\x0cSystem.Int32\1\0\0\0\7m_value\0\x08\5\0\0\0\x0b"s);
  EXPECT_EQ(Encoded(nrbf::Bytes{7, 8}), HEADER + "\x0f\1\0\0\0\2\0\0\0\2\7\x08\x0b"s);
}

TEST(Nrbf, ReadsBackWhatItWroteAndStopsAtTheEndRecord) {
  // Whatever follows the end record is ignored.
  EXPECT_EQ(Decoded<Whole>(Encoded(SAMPLE) + "left over"), SAMPLE);
  const auto now = std::chrono::system_clock::now();
  EXPECT_EQ(Decoded<std::chrono::system_clock::time_point>(Encoded(now)), now);
  EXPECT_EQ(Decoded<std::set<std::string>>(Encoded(std::set{"a"s, "b"s})), (std::set{"a"s, "b"s}));
}

TEST(Nrbf, RefusesAValueOfAnotherType) {
  EXPECT_THROW(Decoded<bool>(Encoded(1)), nrbf::FormatError);
  EXPECT_THROW(Decoded<Part>(Encoded(SAMPLE)), nrbf::FormatError);
  // The list is empty, so the refusal has to come from the element type stored with it, not from
  // an element.
  EXPECT_THROW(Decoded<std::vector<Part>>(Encoded(std::vector<Whole>())), nrbf::FormatError);
}

TEST(Nrbf, RefusesHugeCountsCyclesAndEndlessNesting) {
  std::string nested;
  for (int i = 0; i < 100000; ++i) nested += "\x10\1\0\0\0\1\0\0\0"s;
  // The bodies claim far more content than follows, refer back to themselves, or open 100,000
  // arrays one inside the other.
  for (const std::string& body : {"\x0f\1\0\0\0\xff\xff\xff\x7f\x08"s, "\6\1\0\0\0\xff\xff\xff\xff\x07"s,
                                  "\x10\1\0\0\0\1\0\0\0\x09\1\0\0\0"s, nested}) {
    EXPECT_THROW(nrbf::Decode(HEADER + body + "\x0b"), nrbf::FormatError);
  }
}

TEST(Nrbf, SurvivesEveryTruncationAndEveryDamagedByte) {
  const std::string bytes = Encoded(SAMPLE);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // A proper prefix lacks at least the end record, so it must be refused at whatever byte it is
    // cut.
    EXPECT_THROW(Decoded<Whole>(bytes.substr(0, i)), nrbf::FormatError);
    for (const char damage : {'\0', '\1', '\x09', '\x10', '\x7f', '\xff'}) {
      try {
        // Works on a fresh copy, so just one byte differs at a time. Damage inside the name can
        // still give a readable value, which is why no exception is demanded.
        Decoded<Whole>(std::string(bytes).replace(i, 1, 1, damage));
      } catch (const nrbf::FormatError&) {
        // Any other outcome than this or a value fails the test.
      }
    }
  }
}

}  // namespace
}  // namespace engine
