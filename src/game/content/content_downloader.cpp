#include "game/content/content_downloader.h"

#include "engine/io/device.h"
#include "engine/io/file.h"
#include "engine/net/http.h"
#include "game/core/game_config.h"
#include "game/prelude.h"

namespace game::ContentDownloader {
namespace {

namespace fs = std::filesystem;

/// A folder of their own, so that no name from the server can replace another file of the game.
constexpr const char* PICTURE_FOLDER = "Pictures";

std::map<fs::path, Sprite> loadedTextures;

Sprite NoPicture(std::string_view reason) {
  Log::Error("DownloadTextureFromUrl returned null. {}", reason);
  return {};
}

Task<Sprite> DownloadTextureFromUrl(std::string url, fs::path file) {
  const HttpResponse response = co_await Http::Get(url);
  if (fs::is_directory(file)) co_return NoPicture("The file path is a directory. Cannot write to file");
  if (!response.Succeeded()) co_return NoPicture(response.error + " URL: " + url);
  const Sprite picture = Sprite::FromBytes(response.body);
  if (!picture) co_return NoPicture("The answer is no picture. URL: " + url);
  File::Write(file, response.body);
  co_return picture;
}

}  // namespace

Task<Sprite> GetTextureAsSprite(std::string relPath) {
  if (!File::IsContainedPath(relPath)) co_return NoPicture("'" + relPath + "' is no picture's path.");
  // By the whole path, as pictures of one name may lie in several folders.
  const fs::path file = Device::PersistentDataPath() / PICTURE_FOLDER / relPath;
  if (loadedTextures.contains(file)) co_return loadedTextures.at(file);

  const std::optional<std::string> stored = File::ReadIfExists(file);
  Sprite picture = stored ? Sprite::FromBytes(*stored) : Sprite();
  if (!picture)
    picture = co_await DownloadTextureFromUrl(Config().PictureFolderUrl() + Http::EscapePath(relPath), file);
  if (picture) loadedTextures.emplace(file, picture);
  co_return picture;
}

}  // namespace game::ContentDownloader
