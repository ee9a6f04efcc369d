/*
 * Serves assets out of a zip archive through libzip, from bytes in memory or from a file. Both
 * ways of opening build a libzip source and pass it to ReadDirectory, which maps paths to entry
 * indices; Read later unpacks a single entry by its index.
 */
#include "engine/io/zip_source.h"

#include <array>
#include <cstdio>

#include <zip.h>

#include "engine/io/file.h"

namespace engine {
namespace {

constexpr size_t MAX_ENTRY_BYTES = 64 << 20;
/// As a length of a file's part: all of it after the start.
constexpr zip_int64_t TO_THE_END = -1;

}  // namespace

std::shared_ptr<ZipSource> ZipSource::Open(std::string bytes) {
  auto source = std::make_shared<ZipSource>();
  // The bytes must reach their final place before libzip gets their address: it neither copies nor
  // frees them, so they have to outlive the archive.
  source->bytes = std::move(bytes);
  const std::string& held = source->bytes;
  zip_source_t* from =
      held.empty() ? nullptr : zip_source_buffer_create(held.data(), held.size(), 0, nullptr);
  return source->ReadDirectory(from) ? source : nullptr;
}

std::shared_ptr<ZipSource> ZipSource::OpenFile(const std::filesystem::path& file) {
  FILE* stream = std::fopen(file.c_str(), "rb");
  if (!stream) return nullptr;
  zip_source_t* from = zip_source_filep_create(stream, 0, TO_THE_END, nullptr);
  // Once created, the source owns the stream and closes it; only a failed creation leaves that to
  // this method.
  if (!from) {
    std::fclose(stream);
    return nullptr;
  }
  auto source = std::make_shared<ZipSource>();
  return source->ReadDirectory(from) ? source : nullptr;
}

bool ZipSource::ReadDirectory(zip_source_t* from) {
  zip_t* opened = from ? zip_open_from_source(from, ZIP_RDONLY, nullptr) : nullptr;
  if (!opened) {
    zip_source_free(from);
    return false;
  }
  // The archive now owns `from`, so the refusals below free nothing. Discarding closes it without
  // writing.
  archive = {opened, zip_discard};

  for (zip_int64_t index = 0, count = zip_get_num_entries(opened, 0); index < count; ++index) {
    const char* name = zip_get_name(opened, index, 0);
    if (name && std::string_view(name).ends_with('/')) continue;
    // One unacceptable path refuses the whole archive, not just its entry.
    if (!name || !File::IsContainedPath(name)) return false;
    entries[name] = index;
  }
  return true;
}

std::optional<std::string> ZipSource::Read(const std::string& path) const {
  if (!Contains(path)) return std::nullopt;
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
      zip_fopen_index(archive.get(), entries.at(path), 0), zip_fclose);
  if (!file) return std::nullopt;

  // Piece by piece, because the size that the archive states may be a lie.
  std::string content;
  std::array<char, 65536> piece;
  while (const zip_int64_t count = zip_fread(file.get(), piece.data(), piece.size())) {
    // A negative count is a read error. The limit is tested before a piece is added, so the
    // content can pass it by one piece at most.
    if (count < 0 || content.size() > MAX_ENTRY_BYTES) return std::nullopt;
    content.append(piece.data(), count);
  }
  return content;
}

std::vector<std::string> ZipSource::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, index] : entries) paths.push_back(path);
  return paths;
}

}  // namespace engine
