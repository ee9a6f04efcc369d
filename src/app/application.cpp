#include "app/application.h"

#include <unistd.h>

#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/assets.h"
#include "engine/data/read.h"
#include "engine/input/input.h"
#include "engine/input/window_events.h"
#include "engine/io/device.h"
#include "engine/io/file.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen.h"
#include "game/core/game_config.h"
#include "game/core/startup/ui_splash_screen.h"
#include "game/platform/remote_logger.h"
#include "game/ui/dialogs/modal_window.h"
#include "game/ui/text/localisator.h"
#include "local_server/local_server.h"

namespace app {
namespace {

constexpr uint32_t DRIVEN_SEED = 1;

void RequireWritable(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (!error) return;
  throw std::runtime_error(
      fmt::format("Cannot write to the data folder {}: {}", folder.string(), error.message()));
}

void ConfigureGame(const Settings& settings) {
  game::GameConfig& config = game::Config();
  if (const std::string& file = settings.configFile; !file.empty()) {
    const auto text = engine::File::ReadIfExists(file);
    if (!text) throw std::runtime_error("There is no configuration file " + file);
    engine::Read(engine::Node::Parse(*text, file), config);
  }
  if (!settings.server.empty()) config.serverUrl = settings.server;
  if (!settings.content.empty()) config.contentUrl = settings.content;
}

void LoadFirstScene(const std::string& name) {
  const std::string path = fmt::format("scenes/{}.yaml", name);
  if (!engine::Assets::Exists(path))
    throw std::runtime_error(fmt::format("The game's assets have no {}", path));
  engine::Scenes::Load(name);
}

/// The text key that tells the player what became of a data file that could not be read.
std::string RecoveryText(local_server::Recovery recovery) {
  switch (recovery) {
    case local_server::Recovery::Restored:
      return "ProgressRestored";
    case local_server::Recovery::CopyDamaged:
      return "ProgressCopyLost";
    default:
      return "ProgressLost";
  }
}

/// Once the menu is up, tells the player what became of progress, and of the server's settings, that could
/// not be read. Settings that were brought back changed nothing that a player would see.
engine::Task<> TellOfRecovery(local_server::Recovery progress, local_server::Recovery settings) {
  co_await engine::WaitUntil(
      [] { return engine::Scenes::Find("NewMainMenu") && !engine::Scenes::Find("SplashScreen"); });
  if (progress != local_server::Recovery::None) {
    co_await game::ModalWindow::Show({
        .bodyText = game::Translate(RecoveryText(progress)),
        .headerText = game::Translate("ProgressTroubleHead"),
        .firstButtonText = game::Translate("OK"),
    });
  }
  if (settings != local_server::Recovery::None && settings != local_server::Recovery::Restored) {
    co_await game::ModalWindow::Show({
        .bodyText = game::Translate("ServerSettingsLost"),
        .headerText = game::Translate("ServerSettingsTroubleHead"),
        .firstButtonText = game::Translate("OK"),
    });
  }
}

game::TagPairs Tags(const auto&... values) {
  return {{"%s", values}...};
}

/// The server's settings, or else the saved game, of which the folder and the copies are part.
game::StartupRefusal::Sentence WhatCouldNotBeOpened(const std::filesystem::path& file) {
  if (file.filename().string().starts_with("settings.yaml"))
    return {"ServerSettingsNotOpened", "The server's settings could not be opened."};
  return {"SaveNotOpened", "The saved game could not be opened."};
}

/// Names the owner and the user, or else the right that the mode withholds from the owner.
game::StartupRefusal::Sentence WhyNotPermitted(const local_server::NotPermitted& refused) {
  using local_server::Right;
  const std::string file = refused.file.string();
  if (!refused.withheld) {
    if (refused.isFolder)
      return {"FolderOfAnotherUser", "%s belongs to %s, and the game runs as %s, who may not write in it.",
              Tags(file, refused.owner, refused.user)};
    return {"FileOfAnotherUser", "%s belongs to %s, and the game runs as %s, who may not open it.",
            Tags(file, refused.owner, refused.user)};
  }
  const auto own = [&](const char* key, const char* right) {
    return game::StartupRefusal::Sentence{
        key,
        fmt::format("%s belongs to %s, who runs the game, but its mode does not let its owner {}.", right),
        Tags(file, refused.user)};
  };
  switch (*refused.withheld) {
    case Right::Read:
      return own("OwnFileNotReadable", "read it");
    case Right::Write:
      return own("OwnFileNotWritable", "write it");
    case Right::WriteIn:
      return own("OwnFolderNotWritable", "write in it");
    case Right::Enter:
      return own("OwnFolderNotEnterable", "enter it");
  }
  return own("OwnFileNotReadable", "read it");
}

/// Like a phone, the game gets no frames in the background, apart from those that bring it news.
bool IsSuspended() {
  return engine::Input::InBackground() && engine::Input::IsDrained();
}

}  // namespace

Application::Application(const Settings& settings, Mode mode)
    : mode(mode), remoteLog(game::RemoteLogger::Listen()) {
  const engine::PixelSize size = ParseSize(settings.size);
  const std::filesystem::path dataFolder = settings.DataFolder();
  RequireWritable(dataFolder);
  engine::Device::Configure(
      {.dataFolder = dataFolder, .headless = mode != Mode::Player, .language = settings.language});
  if (mode != Mode::Player) engine::Random::Shared() = engine::Random(DRIVEN_SEED);

  ConfigureGame(settings);

  OpenWindow(size);
  if (mode == Mode::Player) speakers.emplace();
  if (game::Config().serverUrl.empty()) StartLocalServer(dataFolder);
  if (!settings.scene.empty()) LoadFirstScene(settings.scene);
}

Application::~Application() {
  game::UISplashScreen::refusal = nullptr;
}

/// At once, so that the server is up before the first scene. One that refuses to start is asked again at each
/// start-up, so that trying again starts it once the files may be opened.
void Application::StartLocalServer(const std::filesystem::path& dataFolder) {
  game::UISplashScreen::refusal = [this, dataFolder, first = TryToStartLocalServer(dataFolder)]() mutable {
    if (server) return std::optional<game::StartupRefusal>();
    if (first) return std::exchange(first, std::nullopt);
    return TryToStartLocalServer(dataFolder);
  };
}

std::optional<game::StartupRefusal> Application::TryToStartLocalServer(
    const std::filesystem::path& dataFolder) {
  try {
    server = std::make_unique<local_server::LocalServer>(local_server::Options{
        .dataDir = dataFolder / "server",
        .wallClock = engine::WallClock::Now,
        .seed = mode != Mode::Player ? std::optional(DRIVEN_SEED) : std::nullopt,
    });
  } catch (const local_server::NotPermitted& refused) {
    return game::StartupRefusal{
        .sentences = {WhatCouldNotBeOpened(refused.file),
                      WhyNotPermitted(refused),
                      {"NothingWasChanged", "Nothing was changed."}},
        .reason = refused.what(),
    };
  } catch (const local_server::CannotOpen& failed) {
    return game::StartupRefusal{
        .sentences = {WhatCouldNotBeOpened(failed.file),
                      {"FileNotUsable", "%s could not be used: %s.",
                       Tags(failed.file.string(), failed.reason)}},
        .reason = failed.what(),
    };
  } catch (const std::exception& failure) {
    return game::StartupRefusal{.sentences = {{"StartupFailed", "The game could not be started."}},
                                .reason = failure.what()};
  }
  // A driven game's clock waits for a request only so long: the tables are read now, and not inside the first
  // request, where on a busy machine that takes longer than the wait.
  if (mode != Mode::Player) server->LoadContent();
  game::Config().serverUrl = server->Url();
  // Told once in the life of the process, whenever the menu first comes up, restarts or not.
  engine::Generation::Lasting(
      [&] { return TellOfRecovery(server->Recovered(), server->SettingsRecovered()); });
  return std::nullopt;
}

local_server::LocalServer& Application::Server() const {
  if (!server) throw std::logic_error("The game is not running its own server");
  return *server;
}

void Application::OpenWindow(engine::PixelSize size) {
  renderer.reset();
  window.emplace(engine::WindowOptions{.title = "Quorvane", .size = size, .offscreen = mode == Mode::Driven});
  renderer.emplace();
  engine::Screen::SetWindowSize(window->Size().ToVec2());
}

void Application::Run() {
  auto lastFrame = FramePacer::Clock::now();
  while (!engine::Input::QuitWasRequested()) {
    engine::PollWindowEvents(*window);
    const auto now = FramePacer::Clock::now();
    if (IsSuspended()) {
      pacer.AwaitNextTurn();
    } else {
      PlayFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    }
  }
}

void Application::PlayFrame(float realSeconds) {
  engine::Screen::SetWindowSize(window->Size().ToVec2());
  engine.Frame(realSeconds, [this] { renderer->Draw(*window); });
  Present();
}

void Application::Present() {
  pacer.AwaitShowing(window->WaitsForDisplay(), [this] { window->FinishDrawing(); });
  window->Present();
}

void Application::Step(float realSeconds) {
  engine.Frame(realSeconds);
}

void Application::Draw() {
  renderer->Draw(*window);
}

engine::Bitmap Application::Capture() {
  Draw();
  return window->Capture();
}

}  // namespace app
