#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files. Bytes travel in a std::string. Failures throw std::system_error with the path.
namespace engine::File {

enum class Access { Default, OwnerOnly };

std::string Read(const std::filesystem::path& path);

/// Nothing when there is no such file.
std::optional<std::string> ReadIfExists(const std::filesystem::path& path);

/// Replaces the file in one step, so an interruption leaves the old content. Creates missing folders.
void Write(const std::filesystem::path& path, std::string_view bytes, Access access = Access::Default);

/// Whether `name`, joined to a folder, names an entry of that very folder. Ask before a name that came from
/// outside becomes a path.
bool IsPlainName(std::string_view name);

/// Whether `path` is plain names joined by slashes, and so cannot leave the folder it is joined to.
bool IsContainedPath(std::string_view path);

}  // namespace engine::File
