#pragma once

#include <filesystem>
#include <string>

#include "engine/render/pixel_size.h"

namespace app {

/// How to launch the game. Whatever is empty is left to the configuration file or to the system.
struct Settings {
  /// Overrides what it mentions of assets/config.yaml.
  std::string configFile;
  std::string dataDir;
  std::string server;
  std::string content;
  std::string size = "540x960";
  /// The scene that the game starts in.
  std::string scene = "SplashScreen";
  /// An ISO 639 code that overrides the user's language.
  std::string language;
  bool verbose = false;

  /// `dataDir`, or the user's usual place.
  std::filesystem::path DataFolder() const;
};

/// Reads "WIDTHxHEIGHT". Throws for anything else.
engine::PixelSize ParseSize(const std::string& text);

}  // namespace app
