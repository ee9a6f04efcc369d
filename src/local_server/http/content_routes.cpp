#include "local_server/http/content_routes.h"

#include <charconv>
#include <fstream>

#include "local_server/core/json.h"

namespace local_server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view BUNDLE_FOLDER = "/images/Quorvane/AssetBundle15/Android/";
constexpr std::string_view PICTURE_FOLDER = "/images/Quorvane/";
constexpr std::string_view INDEX = "bundleinfo.php";
constexpr std::string_view MANIFEST = "Android";

struct ByteRange {
  std::size_t first;
  std::size_t last;
};

std::string ReadBytes(const fs::path& file, std::size_t offset, std::size_t count) {
  std::string bytes(count, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.seekg(std::streamoff(offset)).read(bytes.data(), std::streamsize(count))) {
    throw std::runtime_error("Cannot read " + file.string());
  }
  return bytes;
}

/// The dependencies are left to the manifest, whose lists the game puts in their place.
Json ListBundles(const fs::path& folder) {
  std::error_code noFolder;
  const std::set<fs::path> files(fs::directory_iterator(folder, noFolder), {});
  Json bundles = Json::array();
  for (const fs::path& file : files) {
    const fs::path digest = fs::path(file) += ".hash";
    if (file.filename() == MANIFEST || !files.contains(digest)) continue;
    bundles.push_back({{"name", file.filename().string()},
                       {"hash", ReadBytes(digest, 0, fs::file_size(digest))},
                       {"size", fs::file_size(file)},
                       {"dependencies", Json::array()}});
  }
  return {{"bundleInfo", bundles}};
}

bool StaysInsideFolder(const fs::path& relative) {
  return relative.is_relative() && relative.native().find('\0') == std::string::npos &&
         std::ranges::none_of(relative, [](const fs::path& part) { return part == ".."; });
}

/// Reads "bytes=5-" and "bytes=5-9". A server may ignore the other forms and send the whole file.
std::optional<ByteRange> ParseRange(std::string_view header) {
  constexpr std::string_view UNIT = "bytes=";
  if (!header.starts_with(UNIT)) return std::nullopt;
  const char* end = header.data() + header.size();
  ByteRange range{0, std::numeric_limits<std::size_t>::max()};
  const auto [dash, error] = std::from_chars(header.data() + UNIT.size(), end, range.first);
  if (error != std::errc() || dash == end || *dash != '-') return std::nullopt;
  if (std::from_chars(dash + 1, end, range.last).ptr != end || range.last < range.first) return std::nullopt;
  return range;
}

std::string ContentType(const fs::path& file) {
  if (file.extension() == ".png") return "image/png";
  if (file.extension() == ".jpg") return "image/jpeg";
  if (file.extension() == ".hash") return "text/plain";
  return "application/octet-stream";
}

Reply ServeFile(const fs::path& folder, const fs::path& name, std::string_view rangeHeader) {
  const fs::path file = folder / name;
  std::error_code unusableName;
  if (!StaysInsideFolder(name) || !fs::is_regular_file(file, unusableName)) return {.status = 404};

  const std::size_t size = fs::file_size(file);
  const std::optional<ByteRange> range = ParseRange(rangeHeader);
  if (!range) return {200, ContentType(file), ReadBytes(file, 0, size)};
  if (range->first >= size)
    return {.status = 416, .headers = {{"Content-Range", fmt::format("bytes */{}", size)}}};

  const std::size_t last = std::min(range->last, size - 1);
  return {.status = 206,
          .contentType = ContentType(file),
          .body = ReadBytes(file, range->first, last - range->first + 1),
          .headers = {{"Content-Range", fmt::format("bytes {}-{}/{}", range->first, last, size)}}};
}

}  // namespace

Reply ServeContent(const fs::path& contentDir, std::string_view path, std::string_view range) {
  if (path.starts_with(BUNDLE_FOLDER)) {
    const std::string_view name = path.substr(BUNDLE_FOLDER.size());
    if (name == INDEX) return {.body = ListBundles(contentDir / "bundles").dump()};
    return ServeFile(contentDir / "bundles", name, range);
  }
  if (!path.starts_with(PICTURE_FOLDER)) return {.status = 404};
  return ServeFile(contentDir / "pictures", path.substr(PICTURE_FOLDER.size()), range);
}

}  // namespace local_server
