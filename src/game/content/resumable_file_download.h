#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>

#include "engine/async/task.h"

/// Copies a file from an HTTP server, asking only for the bytes that the local copy lacks.
namespace game::ResumableFileDownload {

struct Options {
  /// Gets the fraction of the file that is there, on the network thread. It stays 0 when the server cannot
  /// resume.
  std::function<void(float progress)> onProgress;
  std::stop_token stop;
};

/// Whether the local file now holds the whole remote one. A transfer that breaks or is stopped leaves its
/// bytes for the next; a local file that is longer than the remote one is deleted. Fails only when the
/// file cannot be written.
engine::Task<bool> DownloadFile(std::string url, std::filesystem::path file, Options options = {});

}  // namespace game::ResumableFileDownload
