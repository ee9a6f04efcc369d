/*
 * Looks assets up by relative path across a list of mounted sources, where the first source that
 * contains a path serves it. `Read` finds the source through `SourceOf` and then asks it for the
 * bytes, turning either failure into a `DataError`. `FolderSource` serves files below one folder,
 * and each of its reads passes through `Contains` first.
 */
#include "engine/data/assets.h"

#include <fstream>
#include <ranges>
#include <set>

#include "engine/data/node.h"

namespace engine {
namespace {

// Newest mount first; `SourceOf` relies on this order.
std::vector<std::shared_ptr<const AssetSource>> sources;

}  // namespace

std::optional<std::string> AssetSource::ReadPart(const std::string& path, size_t offset, size_t size) const {
  std::optional<std::string> bytes = Read(path);
  // `substr` throws when it starts past the end, so the offset is clamped and such a read gives an
  // empty string.
  if (bytes) *bytes = bytes->substr(std::min(offset, bytes->size()), size);
  return bytes;
}

bool FolderSource::Contains(const std::string& path) const {
  // An absolute path would replace `folder` in the join below, and ".." could climb out of it. A
  // name such as "a..b" is refused too.
  const bool staysInside = !path.starts_with('/') && path.find("..") == std::string::npos;
  std::error_code ignored;
  return staysInside && std::filesystem::is_regular_file(folder / path, ignored);
}

std::optional<std::string> FolderSource::Read(const std::string& path) const {
  if (!Contains(path)) return std::nullopt;
  // Read at its size: a stream that grows as it reads holds up to twice the file, the music's included.
  std::ifstream file(folder / path, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  // The file was opened at its end, so the position is its size.
  std::string bytes(static_cast<size_t>(file.tellg()), '\0');
  if (!file.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

std::optional<std::string> FolderSource::ReadPart(const std::string& path, size_t offset, size_t size) const {
  if (!Contains(path)) return std::nullopt;
  std::ifstream file(folder / path, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  const auto length = static_cast<size_t>(file.tellg());
  // With 100 bytes, offset 90 and size 20 give 10 bytes; offset 150 gives an empty string, not a
  // failure.
  std::string bytes(std::min(size, length - std::min(offset, length)), '\0');
  if (!file.seekg(static_cast<std::streamoff>(std::min(offset, length)))
           .read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    return std::nullopt;
  }
  return bytes;
}

std::vector<std::string> FolderSource::Paths() const {
  std::vector<std::string> paths;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
    // Relative and with forward slashes, the form in which `Contains` and `Read` take paths.
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder).generic_string());
  }
  return paths;
}

namespace Assets {

std::filesystem::path InstallFolder() {
  // Drops the program's name and then its folder: /game/bin/app gives /game. It relies on Linux's
  // /proc and throws if the link cannot be read.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

void Mount(std::shared_ptr<const AssetSource> source) {
  sources.insert(sources.begin(), std::move(source));
}

void Unmount(const std::shared_ptr<const AssetSource>& source) {
  // Matches by identity. Whoever still holds the pointer from `SourceOf` can go on reading.
  std::erase(sources, source);
}

void UnmountAll() {
  sources.clear();
}

std::shared_ptr<const AssetSource> SourceOf(const std::string& path) {
  for (const auto& source : sources) {
    if (source->Contains(path)) return source;
  }
  return nullptr;
}

bool Exists(const std::string& path) {
  return SourceOf(path) != nullptr;
}

std::string Read(const std::string& path) {
  const auto source = SourceOf(path);
  if (!source) throw DataError(path + ": no such asset");
  auto bytes = source->Read(path);
  if (!bytes) throw DataError(path + ": cannot be read");
  return std::move(*bytes);
}

std::vector<std::string> List(const std::string& prefix) {
  // The set sorts the paths and merges one that several sources hold.
  std::set<std::string> paths;
  for (const auto& source : sources) {
    for (std::string& path : source->Paths()) {
      if (path.starts_with(prefix)) paths.insert(std::move(path));
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace Assets

}  // namespace engine
