#pragma once

#include <memory>
#include <optional>

#include "app/frame_pacer.h"
#include "app/settings.h"
#include "engine/audio/speakers.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace local_server {
class LocalServer;
}

namespace game {
struct StartupRefusal;
}

namespace app {

/// The whole game: engine, SDKs, game and, unless the settings name a server, the local one. The game has
/// process-wide state, so a process launches it once.
class Application {
 public:
  enum class Mode {
    Player,
    /// No window and no sound, and the same dice in every run.
    Driven,
    /// The same, in a window of its own, to time what a player would see.
    DrivenInWindow,
  };

  /// Throws, with one line for the user, when the game cannot run. The first scene loads in the first frames.
  Application(const Settings& settings, Mode mode);
  ~Application();

  /// Plays in real time until the window is closed.
  void Run();

  /// Moves the game on without drawing it.
  void Step(float realSeconds);
  /// Draws the game as it stands.
  void Draw();
  /// Draws it and gives the picture.
  engine::Bitmap Capture();
  /// Shows what was drawn last in the window when it is due.
  void Present();
  /// Replaces the window with one of that size.
  void OpenWindow(engine::PixelSize size);

  /// Throws when the settings name another server.
  local_server::LocalServer& Server() const;

 private:
  void StartLocalServer(const std::filesystem::path& dataFolder);
  /// Nothing once it runs.
  std::optional<game::StartupRefusal> TryToStartLocalServer(const std::filesystem::path& dataFolder);
  void PlayFrame(float realSeconds);

  // The engine goes first, while the window and the server that its objects and jobs use are still there.
  Mode mode;
  std::unique_ptr<local_server::LocalServer> server;
  std::optional<engine::Window> window;
  std::optional<engine::Renderer> renderer;
  std::optional<engine::Speakers> speakers;
  engine::Engine engine;
  engine::Log::Subscription remoteLog;
  FramePacer pacer;
};

}  // namespace app
