/*
 * The command line of the packer: it checks the arguments, picks a cache folder and calls `Pack`.
 * Exceptions derived from `std::exception` end as one line on standard error and a failing exit
 * code.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "packer/pack.h"

namespace {

constexpr auto USAGE = R"(Usage: quorvane-pack SOURCE_FOLDER BUILD_FOLDER

Turns the authored assets into BUILD_FOLDER/assets, which the game reads, and BUILD_FOLDER/content, which the
local server serves. Rasterised pictures are cached in $XDG_CACHE_HOME/quorvane/art. See docs/assets.md.
)";

/// The user's cache, or the build folder where that cannot be written.
packer::fs::path CacheFolder(const packer::fs::path& buildFolder) {
  for (const auto& [variable, below] :
       {std::pair{"XDG_CACHE_HOME", "quorvane/art"}, {"HOME", ".cache/quorvane/art"}}) {
    const char* root = std::getenv(variable);
    // An empty variable counts as unset; it would otherwise give a path relative to the working
    // directory.
    if (!root || !*root) continue;
    const packer::fs::path folder = packer::fs::path(root) / below;
    std::error_code error;
    // The overload with an error code does not throw, so a failure moves on to the next candidate.
    packer::fs::create_directories(folder, error);
    if (!error) return folder;
  }
  return buildFolder / "art_cache";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    // Help that was asked for is a success on standard output; a wrong call prints the same text
    // as an error.
    const bool asked = argc == 2 && std::string_view(argv[1]) == "--help";
    fmt::print(asked ? stdout : stderr, USAGE);
    return asked ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  try {
    packer::Pack(argv[1], argv[2], CacheFolder(argv[2]));
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
