/*
 * Writes a tree of fields as GraphQL text. BuildQuerySection calls itself for each child, and
 * arguments are formatted on the way, with strings quoted and escaped here.
 */
#include "game/server/query_sub_section.h"

#include <fmt/format.h>

namespace game {
namespace {

std::string Escaped(char c) {
  switch (c) {
    case '\\':
      return "\\\\";
    case '"':
      return "\\\"";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      return static_cast<unsigned char>(c) < ' ' ? fmt::format("\\u{:04x}", int{c}) : std::string(1, c);
  }
}

}  // namespace

QuerySubSection::QuerySubSection(std::string name, Arguments arguments,
                                 std::vector<QuerySubSection> subSections)
    : name(std::move(name)), arguments(std::move(arguments)), subSections(std::move(subSections)) {}

QuerySubSection QuerySubSection::Aliased(const std::string& alias) const {
  // The alias becomes part of the name: club under the alias mine is written as mine: club.
  return {alias.empty() ? name : alias + ": " + name, arguments, subSections};
}

std::string QuerySubSection::BuildQuerySection(const QuerySubSection& section) {
  if (section.subSections.empty()) return section.name;
  std::string text = section.name + " " + GetFormattedArguments(section.arguments) + " { ";
  for (const QuerySubSection& child : section.subSections) text += BuildQuerySection(child) + " ";
  return text + " }";
}

std::string QuerySubSection::GetFormattedArguments(const Arguments& arguments) {
  std::string text;
  for (const Argument& argument : arguments) {
    if (argument.value.IsNull()) continue;
    text += argument.name + ": " + GetValueAsString(argument.value);
    // Tests the place in the list, so a null at the end leaves a comma behind, as in (a: 1, ).
    // GraphQL ignores such commas.
    if (&argument != &arguments.back()) text += ", ";
  }
  return text.empty() ? text : "(" + text + ")";
}

std::string QuerySubSection::GetValueAsString(const engine::JsonValue& value) {
  if (!value.IsString()) return value.ToText();
  std::string text = "\"";
  for (const char c : value.ToText()) text += Escaped(c);
  return text + "\"";
}

}  // namespace game
