#pragma once

#include <functional>
#include <future>
#include <map>

#include "packer/files.h"

namespace packer {

/// A file that the packer can make. Its bytes are made only when asked for, and then once.
class Output {
 public:
  /// `inputs` is everything that the bytes depend on.
  Output(std::string_view inputs, std::function<std::string()> make);

  static Output Text(std::string text);
  static Output CopyOf(const fs::path& file);

  /// Equal fingerprints mean equal bytes.
  const std::string& Fingerprint() const { return fingerprint; }
  const std::string& Bytes() const { return bytes.get(); }

 private:
  std::string fingerprint;
  std::shared_future<std::string> bytes;
};

/// Outputs by their path below the build folder.
using Plan = std::map<std::string, Output>;

/// The game reads this folder.
inline const std::string PACKED = "assets/";
/// The local server serves this one.
inline const std::string CONTENT = "content/";

struct Changes {
  int written = 0;
  int removed = 0;
};

/// Changes when any file below `folder` is added, removed or written to. No file is read.
std::string StampOfFolder(const fs::path& folder);

/// Whether the last `Realise` was given this stamp, and all that it made is still there.
bool IsUpToDate(const fs::path& buildFolder, const std::string& sourcesStamp);

/// Makes the two folders hold exactly `plan`, writing in parallel and only what changed since the last call.
Changes Realise(const Plan& plan, const fs::path& buildFolder, const std::string& sourcesStamp);

}  // namespace packer
