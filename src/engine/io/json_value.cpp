/*
 * Implements JsonValue as a shared pointer into an nlohmann document that does not change once
 * built. Own wraps a new document, and Part returns a pointer to a piece of it that shares
 * ownership, so taking members and elements copies no JSON. Object and Array do copy their parts,
 * since they build a new document. The conversions check the kind first and report a mismatch
 * through FailAs.
 */
#include "engine/io/json_value.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

namespace engine {
namespace {

/// Copying and writing a document recurse, so its depth must be bounded.
constexpr int MAX_DEPTH = 64;
// This is 2 to the power of 53, up to which a double holds every integer exactly.
constexpr double MAX_EXACT_INTEGER = 9007199254740992.0;

// Scans without parsing, so that the limit applies before the library builds anything. Brackets
// inside strings do not count: in {"a":"[["} the depth reaches only 1. Text that is not valid JSON
// may get through here and is left to the parser.
bool IsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i) {
    const char c = text[i];
    // Skips the escaped character, so that \" does not end the string.
    if (c == '\\') ++i;
    if (c == '"') inString = !inString;
    if (!inString) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
  }
  return depth > MAX_DEPTH;
}

// JSON has no infinity or NaN, so these count as no number. The float constructor thereby turns
// them into null.
std::optional<double> ParseFinite(std::string_view text) {
  const std::optional<double> number = ParseNumber<double>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace

JsonValue::JsonValue(bool value) : JsonValue(Own(value)) {}
JsonValue::JsonValue(std::int64_t value) : JsonValue(Own(value)) {}
JsonValue::JsonValue(double value) : JsonValue(Own(value)) {}
JsonValue::JsonValue(std::string_view value) : JsonValue(Own(value)) {}

// By way of its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
JsonValue::JsonValue(float value) : JsonValue(ParseFinite(fmt::to_string(value))) {}

JsonValue JsonValue::Object(const std::vector<JsonMember>& members) {
  Json object = Json::object();
  // A repeated name overwrites the earlier value and keeps its first position.
  for (const auto& [name, value] : members) object[name] = value.Get();
  return Own(std::move(object));
}

JsonValue JsonValue::Array(const std::vector<JsonValue>& elements) {
  Json array = Json::array();
  for (const JsonValue& element : elements) array.push_back(element.Get());
  return Own(std::move(array));
}

JsonValue JsonValue::Parse(std::string_view text) {
  if (IsTooDeep(text)) throw JsonError("The JSON text is nested too deeply.");
  // The library's own message would quote the text, which may hold a token.
  Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) throw JsonError("The text is not valid JSON.");
  return Own(std::move(document));
}

std::string JsonValue::Dump() const {
  // Invalid UTF-8 is written as the replacement character; the library's default would be to
  // throw.
  return Get().dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool JsonValue::IsNull() const {
  return Get().is_null();
}

bool JsonValue::IsBool() const {
  return Get().is_boolean();
}

bool JsonValue::IsString() const {
  return Get().is_string();
}

bool JsonValue::IsArray() const {
  return Get().is_array();
}

bool JsonValue::IsObject() const {
  return Get().is_object();
}

std::optional<JsonValue> JsonValue::Find(std::string_view name) const {
  if (!IsObject()) return std::nullopt;
  // IsObject has shown that the pointer is set, because an unset one reads as null. Members are
  // searched one by one, in document order.
  for (const auto& [key, value] : json->get_ref<const Json::object_t&>()) {
    if (key == name) return Part(value);
  }
  return std::nullopt;
}

JsonValue JsonValue::FindIgnoringCase(std::string_view name) const {
  if (!IsObject()) return {};
  // With {"ID":1,"id":2}, asking for "id" gives 2, whereas "Id" matches neither exactly and gives
  // 1, the first that fits.
  if (std::optional<JsonValue> exact = Find(name)) return *std::move(exact);
  for (const auto& [key, value] : json->get_ref<const Json::object_t&>()) {
    if (EqualsIgnoringCase(key, name)) return Part(value);
  }
  return {};
}

JsonValue JsonValue::operator[](std::string_view name) const {
  if (std::optional<JsonValue> member = Find(name)) return *std::move(member);
  throw JsonError(fmt::format("There is no member '{}'.", name));
}

JsonValue JsonValue::First() const {
  if (!IsArray()) FailAs("an array");
  if (json->empty()) throw JsonError("The array is empty.");
  return Part(json->front());
}

std::vector<JsonValue> JsonValue::Elements() const {
  if (!IsArray()) FailAs("an array");
  std::vector<JsonValue> elements;
  elements.reserve(json->size());
  for (const Json& element : *json) elements.push_back(Part(element));
  return elements;
}

std::vector<JsonMember> JsonValue::Members() const {
  if (!IsObject()) FailAs("an object");
  std::vector<JsonMember> members;
  for (const auto& [key, value] : json->get_ref<const Json::object_t&>())
    members.push_back({key, Part(value)});
  return members;
}

bool JsonValue::ToBool() const {
  // Only the two words need handling here. Everything else goes through ToNumber, so "0" is false,
  // "2" is true, and null or another word throws.
  if (IsString() && EqualsIgnoringCase(ToText(), "true")) return true;
  if (IsString() && EqualsIgnoringCase(ToText(), "false")) return false;
  return ToNumber() != 0;
}

std::int64_t JsonValue::ToInteger() const {
  // Rounds instead of refusing fractions: in the default rounding mode 2.6 gives 3 and 2.5 gives
  // 2, the even neighbour.
  const double number = std::nearbyint(ToNumber());
  if (std::abs(number) > MAX_EXACT_INTEGER) throw JsonError("The number is out of range.");
  return static_cast<std::int64_t>(number);
}

double JsonValue::ToNumber() const {
  // The library does not count a boolean as a number, so it is handled apart and gives 1 or 0.
  if (IsBool()) return json->get<bool>();
  if (Get().is_number()) return json->get<double>();
  if (const std::optional<double> number = IsString() ? ParseFinite(ToText()) : std::nullopt) return *number;
  FailAs("a number");
}

std::string JsonValue::ToText() const {
  if (IsArray() || IsObject()) FailAs("a string");
  if (IsNull()) return {};
  // A string is returned as it is, because Dump would add quotes and escapes. Other scalars use
  // their JSON text, such as "1.5" or "true".
  return IsString() ? json->get<std::string>() : Dump();
}

JsonValue JsonValue::Own(Json json) {
  JsonValue value;
  value.json = std::make_shared<const Json>(std::move(json));
  return value;
}

// `part` must lie inside the document that `json` keeps alive, as the new value shares that
// ownership but points at the part itself.
JsonValue JsonValue::Part(const Json& part) const {
  JsonValue value;
  value.json = {json, &part};
  return value;
}

const Json& JsonValue::Get() const {
  // An unset pointer stands for null, so a default JsonValue allocates nothing and can still be
  // asked for its kind.
  static const Json NULL_JSON;
  return json ? *json : NULL_JSON;
}

void JsonValue::FailAs(std::string_view expected) const {
  // The message names the kind found and not the content.
  throw JsonError(fmt::format("Expected {} but found {}.", expected, Get().type_name()));
}

}  // namespace engine
