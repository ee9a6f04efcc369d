#pragma once

#include <string>
#include <vector>

#include "engine/io/json_value.h"

namespace game {

/// A name with a text, integer, enumeration, boolean or absent value. Texts are plain: never escape them.
using Argument = engine::JsonMember;
using Arguments = std::vector<Argument>;

/// A field of a GraphQL document with its arguments and its selection:
///
///     QuerySubSection{"club", {{"id_club", 7}}, {"name", {"players", {}, {"id_user", "username"}}}}
struct QuerySubSection {
  QuerySubSection(const char* name) : name(name) {}
  QuerySubSection(std::string name, Arguments arguments, std::vector<QuerySubSection> subSections);

  /// This field answered under another name, so that it can share a query. An empty alias changes nothing.
  QuerySubSection Aliased(const std::string& alias) const;

  /// A field without a selection is written without its arguments.
  static std::string BuildQuerySection(const QuerySubSection& section);
  /// Leaves out absent values; empty when that leaves nothing.
  static std::string GetFormattedArguments(const Arguments& arguments);
  static std::string GetValueAsString(const engine::JsonValue& value);

  std::string name;
  Arguments arguments;
  std::vector<QuerySubSection> subSections;
};

}  // namespace game
