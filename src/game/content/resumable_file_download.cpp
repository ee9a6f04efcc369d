#include "game/content/resumable_file_download.h"

#include <fstream>

#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "game/prelude.h"

namespace game::ResumableFileDownload {
namespace {

namespace fs = std::filesystem;

constexpr int PARTIAL_CONTENT = 206;
constexpr int RANGE_NOT_SATISFIABLE = 416;

/// The size of the whole remote file, from "Content-Range: bytes 0-9/N" or "bytes */N".
std::optional<std::uintmax_t> RemoteSize(const HttpResponse& response) {
  const std::string range = response.Header("Content-Range").value_or("");
  const std::vector<std::string_view> parts = Split(range, '/');
  return parts.size() < 2 ? std::nullopt : ParseNumber<std::uintmax_t>(parts[1]);
}

/// Puts an answer's body into the local file. Only the network thread uses it while the transfer runs.
class Receiver {
 public:
  Receiver(fs::path file, std::function<void(float)> onProgress)
      : file(std::move(file)), onProgress(std::move(onProgress)) {}

  void Write(const HttpResponse& head, std::string_view piece) {
    if (!stream.is_open()) Open(head);
    if (!stream.write(piece.data(), std::ssize(piece)).flush()) {
      throw std::runtime_error("Cannot write " + file.string());
    }
    length += piece.size();
    if (onProgress) onProgress(total > 0 ? static_cast<float>(length) / static_cast<float>(total) : 0);
  }

  /// Also makes the file right when the body was empty.
  void Finish(const HttpResponse& head) {
    if (!stream.is_open()) Open(head);
    stream.close();
  }

 private:
  /// A server that ignores the range sends the whole file, which then starts again.
  void Open(const HttpResponse& head) {
    const bool resumed = head.status == PARTIAL_CONTENT;
    stream.open(file, std::ios::binary | (resumed ? std::ios::app : std::ios::trunc));
    length = fs::file_size(file);
    total = resumed ? RemoteSize(head).value_or(0) : 0;
  }

  fs::path file;
  std::function<void(float)> onProgress;
  std::ofstream stream;
  std::uintmax_t length = 0;
  std::uintmax_t total = 0;
};

}  // namespace

Task<bool> DownloadFile(std::string url, fs::path file, Options options) {
  fs::create_directories(file.parent_path());
  const std::uintmax_t startLength = fs::exists(file) ? fs::file_size(file) : 0;
  const auto receiver = std::make_shared<Receiver>(file, std::move(options.onProgress));
  const HttpResponse response = co_await Http::Send({
      .url = std::move(url),
      .headers = {{"Accept-Encoding", "identity"}, {"Range", "bytes=" + std::to_string(startLength) + "-"}},
      .useProxy = false,
      .stopTokens = {options.stop},
      .onBody = std::bind_front(&Receiver::Write, receiver),
  });

  if (response.status == RANGE_NOT_SATISFIABLE) {
    const std::optional<std::uintmax_t> remoteSize = RemoteSize(response);
    if (remoteSize && *remoteSize < startLength) fs::remove(file);
    co_return remoteSize == startLength&& fs::exists(file);
  }
  if (response.Succeeded()) receiver->Finish(response);
  co_return response.Succeeded();
}

}  // namespace game::ResumableFileDownload
