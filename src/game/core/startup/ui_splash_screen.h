#pragma once

#include <functional>
#include <optional>

#include "game/core/app_info.h"
#include "game/prelude.h"
#include "game/ui/text/localisator.h"

namespace game {

/// What keeps the game from starting on this device, such as a saved game that it may not open.
struct StartupRefusal {
  /// A text with its English, for before any language has been downloaded, and what fills it in.
  struct Sentence {
    std::string key;
    std::string english;
    TagPairs tags;
  };
  std::vector<Sentence> sentences;
  /// For the log.
  std::string reason;
};

/// Runs the start-up sequence behind a progress bar, at launch and after every restart. It ends in the main
/// menu, the maintenance screen or the forced update, or else offers to try again.
class UISplashScreen : public Component {
  COMPONENT(UISplashScreen, Component)
 public:
  void Start() override;

  /// Asked before each start-up, and so again when the player tries again; nothing lets it go on. A game that
  /// runs its own server sets it.
  static inline std::function<std::optional<StartupRefusal>()> refusal;

 private:
  /// A step's share of the bar, which fills over the seconds that the step is expected to take.
  struct Stretch {
    float from, to;
    float expectedSeconds;
  };

  Task<> Run();
  Task<> Preload();
  Task<> AskForConsent();
  void ShowTip();
  Task<> StartServices();
  Task<> DownloadAssetBundles();
  Task<> DownloadWithProgress(std::vector<std::string> names);
  Task<> OpenMainMenu();
  void HomeScreenLoaded() { homeScreenLoaded = true; }
  void ShowFailure(const std::optional<StartupRefusal>& why = std::nullopt);
  void TryAgain();

  /// Ends as `task` does.
  Task<> TrackProgress(Task<> task, Stretch stretch);
  void SetLoadProgress(float progress);
  void ShowDownloadProgress(double doneBytes, double totalBytes);

  Ref<Object> loadingContainer;
  Ref<Slider> loadingSlider;
  Ref<Text> loadingText;
  Ref<Text> loadingPercentage;
  Ref<Object> downloadingContainer;
  Ref<Slider> downloadingSlider;
  Ref<Text> downloadingPercentage;
  Ref<Text> downloadingText;
  Ref<Object> failureContainer;
  Ref<Text> failureText;
  /// Bundles that every player needs.
  std::vector<std::string> bundlesToLoad;

  bool homeScreenLoaded = false;
};

}  // namespace game
