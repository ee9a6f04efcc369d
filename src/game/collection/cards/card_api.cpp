/*
 * Builds the GraphQL requests that list the player's cards and skills, equip skills and upgrade
 * both, and turns each answer into typed values. The two query builders serve the single fetches
 * as well as the combined one, where aliases keep their answers apart. The mutations use fixed
 * documents, send their values as separate variables and reduce the answer to a bool.
 */
#include "game/collection/cards/card_api.h"

#include "game/prelude.h"
#include "game/server/server_api.h"

namespace game::ServerApi {
namespace {

using Cards = std::optional<std::vector<CardData>>;
using Skills = std::optional<std::vector<SkillData>>;

// GraphQL treats commas as whitespace, so the variable list parses without one before $sec_token.
constexpr auto EQUIP_SKILL =
    R"(mutation FetchUserProfile($id_user: Int, $id_skill: Int, $id_card: Int, $action: String, $slot: Int $sec_token: String) {
  updateUserProfile(id_user: $id_user, id_card: $id_card, id_skill: $id_skill, action: $action, slot: $slot, sec_token: $sec_token) {
    result
  }
})";

constexpr auto MERGE_CARDS =
    R"(mutation UpdateItem($id_user: Int, $id_card: Int, $transaction: String, $sec_token: String) {
  updateItem(id_user: $id_user, id_card: $id_card, transaction: $transaction, sec_token: $sec_token) {
    result
  }
})";

// The same updateItem field as in MERGE_CARDS, but a skill is named by id_item together with
// type_item, while a card has an argument of its own.
constexpr auto MERGE_SKILL =
    R"(mutation UpdateItem($id_user: Int, $id_item: Int,$type_item: String, $transaction: String, $sec_token: String) {
  updateItem(id_user: $id_user, id_item: $id_item, type_item: $type_item, transaction: $transaction, sec_token: $sec_token) {
    result
  }
})";

}  // namespace

// Reads the same `item` field as GenerateSkillsQuery. Two selections of one field with different
// arguments clash within a GraphQL document, so a combined query must give each its own alias.
QuerySubSection GenerateCardsQuery(const std::string& alias) {
  return QuerySubSection("item", {User(), Token(), {"all_items", true}}, {"id_card", "amount"})
      .Aliased(alias);
}

QuerySubSection GenerateSkillsQuery(const std::string& alias) {
  const Arguments arguments{User(), Token(), {"type_item", "skill"}, {"all_items", true}};
  return QuerySubSection("item", arguments, {"id_skill", "amount"}).Aliased(alias);
}

Task<Cards> GetCardsAsync() {
  co_return Read<Cards>(co_await MakeRequestAsync(Query(GenerateCardsQuery())), "item");
}

Task<Skills> GetSkillAsync() {
  co_return Read<Skills>(co_await MakeRequestAsync(Query(GenerateSkillsQuery())), "item");
}

Task<CardsAndSkills> GetCardsAndSkillsAsync() {
  const GraphQLResponse response = co_await MakeRequestAsync(
      CreateMultiquery({GenerateCardsQuery("cards"), GenerateSkillsQuery("skills")}));
  if (!Check(response)) co_return CardsAndSkills();
  // Aliased fields come back under the alias, so the lists are read from "cards" and "skills" and
  // not from "item".
  co_return CardsAndSkills{response.GetDataAs<Cards>("cards"), response.GetDataAs<Skills>("skills")};
}

Task<bool> SkierEquipSkillAsync(bool equip, int idCard, int idSkill, int slot) {
  const Arguments variables{User(),
                            {"id_card", idCard},
                            {"id_skill", idSkill},
                            {"action", equip ? "add" : "remove"},
                            {"slot", slot},
                            Token()};
  co_return ReadResult(co_await MakeRequestAsync(Document(EQUIP_SKILL, variables)), "updateUserProfile");
}

// The string and the key come by value, so the coroutine frame owns them; a reference could dangle
// once the caller's temporaries are gone.
Task<bool> MergeCardsAsync(int idCard, std::string transaction, ActionKey key) {
  const Arguments variables{{"id_card", idCard}, User(), {"transaction", transaction}, Token()};
  co_return ReadResult(co_await MakeRequestAsync(Document(MERGE_CARDS, variables), {.key = std::move(key)}),
                       "updateItem");
}

Task<bool> MergeSkillAsync(int idSkill, std::string transaction, ActionKey key) {
  const Arguments variables{
      User(), {"id_item", idSkill}, {"type_item", "skill"}, {"transaction", transaction}, Token()};
  co_return ReadResult(co_await MakeRequestAsync(Document(MERGE_SKILL, variables), {.key = std::move(key)}),
                       "updateItem");
}

}  // namespace game::ServerApi
