#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Ties each section of the server's configuration to its table in `DataHolder` and to its local file.
namespace game::DefinitionTables {

/// The section of a language is this, "_" and the language's code.
inline constexpr std::string_view TEXTS = "definition_texts";

/// Loads every stored table, and names the sections whose file is missing or unreadable.
std::vector<std::string> Restore();

}  // namespace game::DefinitionTables
