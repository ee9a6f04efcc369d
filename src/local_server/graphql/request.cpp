/*
 * Turns the body of a GraphQL request into a tree of Fields, and cuts an answer down to what was
 * selected. ReadRequest has ReadEnvelope check the JSON around the query; ReadDocument then parses
 * the query, and ReadField turns the parse tree into Fields with the variables filled in. Requests
 * refused on the way come back with an `error` text, not as exceptions. Limits on size, depth and
 * nodes bound the work that one request can cause.
 */
#include "local_server/graphql/request.h"

#include <tao/pegtl.hpp>
#include <tao/pegtl/contrib/limit_depth.hpp>
#include <tao/pegtl/contrib/parse_tree.hpp>

namespace local_server::graphql {
namespace {

constexpr int MAX_DEPTH = 12;
constexpr std::size_t MAX_OPERATIONS = 16;

namespace grammar {
using namespace tao::pegtl;

struct Ignored : star<sor<space, one<','>, seq<one<'#'>, until<eolf>>>> {};
// Takes the blanks, commas and comments after a rule, so only Document has to skip those at the
// start.
template <class Rule>
struct Token : seq<Rule, Ignored> {};
template <char Character>
struct Mark : Token<one<Character>> {};

struct Name : identifier {};
struct Alias : identifier {};
struct Variable : seq<one<'$'>, identifier> {};
struct Digits : plus<digit> {};
// The not_at refuses a number that runs into a name, such as 12ab, instead of reading 12 and then
// ab.
struct Number : seq<opt<one<'-'>>, Digits, opt<one<'.'>, Digits>,
                    opt<one<'e', 'E'>, opt<one<'+', '-'>>, Digits>, not_at<identifier_other>> {};
// A backslash takes the next character with it, so an escaped quote does not end the string.
struct String : seq<one<'"'>, until<one<'"'>, opt<one<'\\'>>, any>> {};
/// These are spelled as in JSON, escapes included, whose reader therefore decodes them.
struct Literal
    : sor<Number, String, TAO_PEGTL_KEYWORD("true"), TAO_PEGTL_KEYWORD("false"), TAO_PEGTL_KEYWORD("null")> {
};

struct Argument : seq<Token<Name>, Mark<':'>, Token<sor<Variable, Literal>>> {};
struct Selection;
// If no colon follows, the alias is given back and the same word is read as the name.
struct Field : seq<opt<Token<Alias>, Mark<':'>>, Token<Name>, opt<Mark<'('>, plus<Argument>, Mark<')'>>,
                   opt<Selection>> {};
struct Selection : seq<Mark<'{'>, star<Field>, Mark<'}'>> {};

struct Declaration : seq<one<'$'>, Token<identifier>, Mark<':'>, Token<identifier>, opt<Mark<'!'>>> {};
struct Header : seq<Token<sor<TAO_PEGTL_KEYWORD("query"), TAO_PEGTL_KEYWORD("mutation")>>,
                    opt<Token<identifier>>, opt<Mark<'('>, plus<Declaration>, Mark<')'>>> {};
struct Document : seq<Ignored, opt<Header>, Selection, eof> {};

// Rules not listed here leave no node, and their children move up to the nearest kept one. A
// nested Field thus becomes a direct child of its Field, and the declarations in Header vanish.
template <class Rule>
using Kept = parse_tree::selector<Rule, parse_tree::store_content::on<Name, Alias, Variable, Literal>,
                                  parse_tree::remove_content::on<Argument, Field>>;

template <class Rule>
struct Limits : nothing<Rule> {};
template <>
struct Limits<Selection> : limit_depth<MAX_DEPTH> {};

}  // namespace grammar

using Node = tao::pegtl::parse_tree::node;

Json ReadValue(const Node& node, const Json& variables) {
  // The substr drops the dollar sign. A variable that was not sent reads as null.
  if (node.is_type<grammar::Variable>()) return variables.value(node.string().substr(1), Json());
  // The grammar allows more than JSON does, such as the leading zeros of 007, so parsing can still
  // fail here.
  Json literal = Json::parse(node.string_view(), nullptr, false);
  if (literal.is_discarded()) throw RequestError("Syntax error in an argument");
  return literal;
}

/// Two fields under one key would hide the answer of the first, though it ran.
void AddField(std::vector<Field>& fields, Field field) {
  for (const Field& other : fields) {
    if (other.alias == field.alias) throw RequestError("A field is selected twice");
  }
  fields.push_back(std::move(field));
}

Field ReadField(const Node& node, const Json& variables) {
  Field field;
  for (const auto& child : node.children) {
    if (child->is_type<grammar::Alias>()) {
      field.alias = child->string();
    } else if (child->is_type<grammar::Name>()) {
      field.name = child->string();
    } else if (child->is_type<grammar::Argument>()) {
      field.arguments[child->children[0]->string()] = ReadValue(*child->children[1], variables);
    } else {
      AddField(field.selection, ReadField(*child, variables));
    }
  }
  // Filled in before AddField sees the field, because that compares the keys that the answer will
  // use.
  if (field.alias.empty()) field.alias = field.name;
  return field;
}

std::size_t CountNodes(const Node& node) {
  std::size_t count = 1;
  for (const auto& child : node.children) count += CountNodes(*child);
  return count;
}

std::vector<Field> ReadDocument(const std::string& document, const Json& variables) {
  // The configuration query, the largest there is, has about 400.
  constexpr std::size_t MAX_NODES = 2000;
  tao::pegtl::memory_input<tao::pegtl::tracking_mode::lazy> input(document, "document");
  const auto tree = tao::pegtl::parse_tree::parse<grammar::Document, grammar::Kept, grammar::Limits>(input);
  if (!tree) throw RequestError("Syntax error");
  if (tree->children.size() > MAX_OPERATIONS || CountNodes(*tree) > MAX_NODES) {
    throw RequestError("Too many fields");
  }
  return ReadField(*tree, variables).selection;
}

Json ReadEnvelope(std::string_view body) {
  if (body.size() > MAX_REQUEST_BYTES) throw RequestError("The request is too large");
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > MAX_DEPTH) throw RequestError("The request is nested too deeply");
    return true;
  };
  Json envelope = Json::parse(body, limitDepth, false);
  // On an object, [] adds a missing key as null, so an absent query fails the string test. Absent
  // variables become an empty object below, which the lookup in ReadValue needs.
  if (!envelope.is_object() || !envelope["query"].is_string()) throw RequestError("The request has no query");
  if (envelope["variables"].is_null()) envelope["variables"] = Json::object();
  if (!envelope["variables"].is_object()) throw RequestError("The variables are not an object");
  return envelope;
}

}  // namespace

Request ReadRequest(std::string_view body) {
  try {
    const Json envelope = ReadEnvelope(body);
    return {.operations = ReadDocument(envelope.at("query"), envelope.at("variables"))};
  } catch (const RequestError& error) {
    return {.error = error.what()};
  } catch (const tao::pegtl::parse_error&) {
    // Nothing in the grammar raises this but the depth limit on Selection; other mismatches make
    // the parse return null.
    return {.error = "The request is nested too deeply"};
  }
}

Json Select(const Json& answer, const Field& field) {
  if (answer.is_array()) {
    Json list = Json::array();
    for (const Json& element : answer) list.push_back(Select(element, field));
    return list;
  }
  if (!answer.is_object()) return answer;

  // A selected field that the answer lacks is left out, not sent as null. With `lv: level`
  // selected, {level: 3, money: 5} becomes {lv: 3}.
  Json selected = Json::object();
  for (const Field& wanted : field.selection) {
    const auto value = answer.find(wanted.name);
    if (value != answer.end()) selected[wanted.alias] = Select(*value, wanted);
  }
  return selected;
}

}  // namespace local_server::graphql
