#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A place that holds assets by relative path, such as a folder or a bundle.
class AssetSource {
 public:
  virtual ~AssetSource() = default;

  virtual bool Contains(const std::string& path) const = 0;
  virtual std::optional<std::string> Read(const std::string& path) const = 0;
  /// Up to `size` bytes from `offset` on; fewer at the end of the file.
  virtual std::optional<std::string> ReadPart(const std::string& path, size_t offset, size_t size) const;
  virtual std::vector<std::string> Paths() const = 0;
};

class FolderSource : public AssetSource {
 public:
  explicit FolderSource(std::filesystem::path folder) : folder(std::move(folder)) {}

  bool Contains(const std::string& path) const override;
  std::optional<std::string> Read(const std::string& path) const override;
  std::optional<std::string> ReadPart(const std::string& path, size_t offset, size_t size) const override;
  std::vector<std::string> Paths() const override;

 private:
  std::filesystem::path folder;
};

/// The packed assets and every mounted bundle, seen as one tree. The latest mount wins. Main thread only.
namespace Assets {

/// The folder that holds bin/, assets/ and content/.
std::filesystem::path InstallFolder();

void Mount(std::shared_ptr<const AssetSource> source);
void Unmount(const std::shared_ptr<const AssetSource>& source);
void UnmountAll();

/// The source that holds `path`, or null. An asset that reads its bytes later keeps this to outlive its
/// bundle.
std::shared_ptr<const AssetSource> SourceOf(const std::string& path);
bool Exists(const std::string& path);
/// The asset's bytes. Throws a `DataError` when there is no such asset.
std::string Read(const std::string& path);
/// The sorted paths that begin with `prefix`.
std::vector<std::string> List(const std::string& prefix);

}  // namespace Assets

}  // namespace engine
