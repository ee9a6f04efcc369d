/*
 * Checks how a posted body becomes a list of operations, and how a full answer is cut down to the
 * fields asked for. Body wraps a document and its variables as a client would, ReadRequest yields
 * either operations or an error, and Select applies one operation to an answer. No server is
 * started here.
 */
#include <gmock/gmock.h>

#include "local_server/graphql/request.h"

namespace local_server::graphql {
namespace {

std::string Body(const std::string& document, const Json& variables = nullptr) {
  return Json{{"query", document}, {"variables", variables}}.dump();
}

std::string Repeated(const std::string& text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

TEST(GraphQl, ReadsAliasesVariablesEscapesAndOptionalCommas) {
  const Request request = ReadRequest(Body(R"(mutation Send ($id: Int $hash: String,) { # a comment
      first: chat (id_item : $id hash: $hash, text: "a \"b\" \\ \n \u00e9 ) {", n: -1, on: true, ) { rows { id } }
      second { id } })",
                                           {{"id", 7}}));
  ASSERT_EQ(request.error, std::nullopt);
  ASSERT_EQ(request.operations.size(), 2);
  const Field& chat = request.operations[0];
  EXPECT_EQ(chat.alias + " " + chat.name, "first chat");
  // The variable $hash is declared but given no value, so it arrives as null instead of failing
  // the request. The ") {" inside the string must not end the argument list.
  EXPECT_EQ(
      chat.arguments,
      Json({{"id_item", 7}, {"hash", nullptr}, {"text", "a \"b\" \\ \n é ) {"}, {"n", -1}, {"on", true}}));
  EXPECT_EQ(chat.selection.at(0).selection.at(0).name, "id");
}

TEST(GraphQl, AnswersOnlyWhatIsSelectedAndPresent) {
  const Request request = ReadRequest(Body("{ list { key: id missing none rows { a } } }"));
  const Json answer = R"([{"id": 1, "secret": 2, "none": null, "rows": [{"a": 3, "b": 4}]}])"_json;
  // The field missing is absent from the row and is left out, while none is present with a null
  // value and stays.
  EXPECT_EQ(Select(answer, request.operations.at(0)),
            R"([{"key": 1, "none": null, "rows": [{"a": 3}]}])"_json);
}

TEST(GraphQl, RefusesBadRequestsWithoutQuotingThem) {
  // The nested bodies are deep enough to exhaust the stack of a reader that recurses without a
  // limit. The last one holds a valid document and fails on its size alone.
  const std::vector<std::string> bodies{
      "",
      "null",
      "[1]",
      R"({"query": 5})",
      R"({"query": "{ a }", "variables": "SECRET"})",
      R"({"query": "{ a }", "variables": )" + Repeated("[", 100'000),
      Body(R"({ a(token: "SECRET) })"),
      Body(R"({ a(token: "SECRET\q") })"),
      Body(R"({ a(token: "\ud800") })"),
      Body("{ a(n: 1e999) }"),
      Body("{ a { b } "),
      Body("{ a } SECRET"),
      Body("{ a a }"),
      Body(Repeated("{ a ", 50'000) + Repeated("}", 50'000)),
      Body("{ a { " + Repeated("b ", 5000) + "} }"),
      Body("{ a }" + std::string(MAX_REQUEST_BYTES, ' ')),
  };
  for (const std::string& body : bodies) {
    const Request request = ReadRequest(body);
    EXPECT_THAT(request.error, testing::Optional(Not(testing::HasSubstr("SECRET")))) << body.substr(0, 60);
    EXPECT_TRUE(request.operations.empty());
  }
}

}  // namespace
}  // namespace local_server::graphql
