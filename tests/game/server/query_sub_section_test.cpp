/*
 * Checks the text of the GraphQL queries that sections are rendered to, and how several sections
 * are joined into one request.
 */
#include <gtest/gtest.h>

#include "game/server/server_api.h"

namespace game {
namespace {

TEST(QuerySubSection, RendersFieldsArgumentsAndSelections) {
  // Without selections only the name is left, arguments included in what is dropped. Arguments
  // without a value are left out, but the separator before a dropped last one stays, as after -1.
  const std::pair<QuerySubSection, std::string> cases[] = {
      {{"leaf", {{"a", 1}}, {}}, "leaf"},
      {{"f", {{"a", std::nullopt}}, {"x"}}, "f  { x  }"},
      {{"f", {{"a", -1}, {"b", std::nullopt}}, {"x"}}, "f (a: -1, ) { x  }"},
      {{"f", {{"a", std::optional<int>()}, {"b", true}}, {"x", "y"}}, "f (b: true) { x y  }"},
      {{"f", {}, {"x", {"g", {}, {"y"}}}}, "f  { x g  { y  }  }"},
      {{"f", {{"text", "a\"}\\\n\r\t\bž"}}, {"x"}}, R"(f (text: "a\"}\\\n\r\t\u0008ž") { x  })"},
  };
  for (const auto& [section, text] : cases) EXPECT_EQ(QuerySubSection::BuildQuerySection(section), text);
}

TEST(QuerySubSection, AliasedSectionsShareOneQuery) {
  const QuerySubSection item{"item", {}, {"id"}};
  // An empty alias adds no prefix, so the section keeps its own name.
  const GraphQLRequest request = ServerApi::CreateMultiquery({item.Aliased("cards"), item.Aliased("")});
  EXPECT_EQ(engine::ToJson(request).Dump(),
            R"({"query":"query { cards: item  { id  } item  { id  } }","variables":{}})");
}

}  // namespace
}  // namespace game
