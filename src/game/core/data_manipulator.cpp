/*
 * Turns names into paths below the data folder and moves whole values between those files and the
 * callers. Both save functions end in Write, which creates missing folders on the way, while
 * loading creates none and treats a missing file as an ordinary empty result. Every name passed in
 * goes through Within before it becomes part of a path.
 */
#include "game/core/data_manipulator.h"

#include "engine/io/device.h"
#include "engine/io/file.h"
#include "game/prelude.h"

namespace game::DataManipulator {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SUBFOLDER = "QuorvaneData";
constexpr std::string_view EXTENSION = ".dat";

fs::path Within(const fs::path& folder, std::string_view name) {
  // Refusing anything but a plain name keeps the result directly inside the given folder.
  if (!File::IsPlainName(name)) throw std::invalid_argument(fmt::format("'{}' is no file name.", name));
  return folder / name;
}

fs::path FilePath(const fs::path& folder, std::string_view fileName) {
  return Within(folder, fmt::format("{}{}", fileName, EXTENSION));
}

fs::path EnsureFolder(fs::path folder) {
  // create_directories returns true only when it made something, so an existing folder is not
  // logged.
  if (fs::create_directories(folder)) Log::Info("Creating directory: {}", folder.string());
  return folder;
}

void Write(std::string_view bytes, std::string_view fileName, std::string_view folder) {
  const fs::path root = EnsureFolder(GetDataPath());
  // An empty folder name means the data folder itself; otherwise the subfolder is created before
  // the file.
  const fs::path path = FilePath(folder.empty() ? root : EnsureFolder(Within(root, folder)), fileName);
  if (!fs::exists(path)) Log::Info("Creating file: {}", path.string());
  File::Write(path, bytes);
}

}  // namespace

std::string FileNameOf(Storage storage) {
  return EnumName(storage);
}

fs::path GetDataPath() {
  return Device::PersistentDataPath() / SUBFOLDER;
}

void SaveValue(const nrbf::Value& value, std::string_view fileName, std::string_view folder) {
  if (std::holds_alternative<nrbf::Null>(value.data)) {
    Log::Error("Data saved to {} have no value.", fileName);
    return;
  }
  Write(nrbf::Encode(value), fileName, folder);
}

std::optional<nrbf::Value> LoadValue(std::string_view fileName) {
  const std::optional<std::string> bytes = File::ReadIfExists(FilePath(GetDataPath(), fileName));
  if (!bytes) {
    Log::Info("Either file: {}{} or path {} do not exist.", fileName, EXTENSION, GetDataPath().string());
    return std::nullopt;
  }
  // Damaged bytes surface as a FormatError, which the Load template turns into no value.
  return nrbf::Decode(*bytes);
}

void SaveTaskData(std::string_view data, std::string_view fileName, std::string_view folder) {
  Write(data, fileName, folder);
}

void ClearAllFiles() {
  if (!fs::exists(GetDataPath())) return;
  Log::Info("Removing directory: {}", GetDataPath().string());
  fs::remove_all(GetDataPath());
}

}  // namespace game::DataManipulator
