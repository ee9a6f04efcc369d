/*
 * Runs start-up from the first request to the server to the open main menu. Start launches Run,
 * which either refuses at once or awaits Preload, where the steps follow one another. The server's
 * rows decide on maintenance, a forced update and a wipe before the local files are loaded, and
 * the profile is ready before the bundles are chosen. A failure that reaches Run ends in the
 * failure panel, from which TryAgain restarts the app. The steps share one progress bar, and each
 * moves it through a part of its own.
 */
#include "game/core/startup/ui_splash_screen.h"

#include <fmt/ranges.h>

#include "engine/core/random.h"
#include "engine/io/device.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ads/ad_mob.h"
#include "game/content/asset_bundle_manager.h"
#include "game/core/data_holder.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/core/startup/app_version.h"
#include "game/core/startup/player_setup.h"
#include "game/core/startup/required_bundles.h"
#include "game/core/startup/ui_maintenance_screen.h"
#include "game/platform/error_log_handler.h"
#include "game/platform/notification_handler.h"
#include "game/platform/player_identification.h"
#include "game/server/connection_panel.h"
#include "game/server/request_canceled_exception.h"
#include "game/server/server_api.h"
#include "game/shop/purchaser.h"
#include "game/ui/dialogs/modal_window.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {
namespace {

constexpr double BYTES_PER_MEGABYTE = 1024 * 1024;

/// Tip 8 is drawn twice as often as the others.
constexpr std::array LOADING_TIPS{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 8, 12, 13, 14, 15, 16, 17};

std::string Percent(float fraction) {
  return fmt::format("{}%", std::lround(fraction * 100));
}

std::string GetGdprText() {
  const auto link = [](const std::string& url) {
    return fmt::format("<color=#fde680><link=\"{}\"><u>", url);
  };
  const std::string linkEnd = "</u></link></color>";
  // The closing tag is listed twice, once for each of the two links.
  return Localisator::Translate("GDPR3", {{"{link1}", link(Config().pages.terms)},
                                          {"{link2}", link(Config().pages.privacy)},
                                          {"{/link}", linkEnd},
                                          {"{/link}", linkEnd}});
}

KnownVersions GetKnownVersions() {
  return {.current = Config().version,
          .lastRun = DataHolder::lastRunVersion(),
          .lastRequired = DataHolder::appVersion()};
}

/// True when it sent the player there.
bool LeaveForMaintenance(std::span<const AppInfo> rows) {
  const std::string notice = AppInfoManager::IsUnderMaintenance(rows);
  if (!notice.empty()) UIMaintenanceScreen::StartMaintenanceScreen(notice);
  return !notice.empty();
}

/// True when it sent the player there.
bool LeaveForForcedUpdate(std::span<const AppInfo> rows) {
  const auto required = RequiredUpdate(rows, GetKnownVersions());
  if (!required) return false;
  // Kept for later starts: RequiredUpdate falls back on it when the rows have no "app_version".
  DataHolder::SetAppVersion(*required);
  Scenes::Load("ForcedUpdate");
  return true;
}

void LoadOrWipeLocalFiles(std::span<const AppInfo> rows) {
  const KnownVersions versions = GetKnownVersions();
  if (MustWipeLocalFiles(rows, versions)) {
    DataHolder::ClearPersistentData();
  } else {
    DataHolder::LoadPersistentData();
  }
  // Must come after the check above, which needs the version of the previous run and would
  // otherwise compare this one with itself.
  DataHolder::SetLastRunVersion(versions.current);
}

/// The device's language at a first start or when one is asked for at launch, else the one chosen before.
std::string LanguageOfThisStart() {
  const bool isFirstRun = !DataHolder::lastRunVersion();
  return isFirstRun || Device::LanguageIsOverridden() ? SystemGameLanguage() : DataHolder::selectedLanguage();
}

double SizeOf(const std::string& bundle) {
  return static_cast<double>(AssetBundleManager::Bundles().at(bundle).size);
}

}  // namespace

DESCRIBE(UISplashScreen) {
  FIELDS(loadingContainer, loadingSlider, loadingText, loadingPercentage, downloadingContainer,
         downloadingSlider, downloadingPercentage, downloadingText, failureContainer, failureText,
         bundlesToLoad);
  HANDLERS(TryAgain);
}

void UISplashScreen::Start() {
  ErrorLogHandler::Initialize();
  // For whatever has to be said before the server's texts have been checked, in the language that this start
  // will speak and in no other.
  Localisator::UseStoredLanguage(LanguageOfThisStart());
  loadingContainer->SetActive(true);
  // Nobody awaits this task, so Run has to catch the failures of start-up itself.
  Run();
}

Task<> UISplashScreen::Run() {
  // A restart that is asked for meanwhile waits until start-up has ended, one way or another.
  GameManager::SetCanRestart(false);
  // With no refusal set, start-up goes on. The test stands before ServerApi::Open, so a refused
  // start doesn't get that far.
  if (const std::optional<StartupRefusal> refused = refusal ? refusal() : std::nullopt) {
    Log::Error("The game cannot start: {}", refused->reason);
    ShowFailure(refused);
    GameManager::SetCanRestart(true);
    co_return;
  }
  ServerApi::Open();
  try {
    co_await Preload();
    co_return;
  } catch (const RequestCanceledException&) {
    LogCanceled("UISplashScreen.Preload");
  } catch (...) {
    Log::Exception(std::current_exception());
  }
  // The screen may have been destroyed while Preload was waiting, and its containers must not be
  // touched then.
  if (!IsAlive()) co_return;
  ShowFailure();
  GameManager::SetCanRestart(true);
}

Task<> UISplashScreen::Preload() {
  // Added before the menu is loaded, so the event can't be missed. OpenMainMenu removes it again.
  GameManager::Instance()->OnMainMenuLoaded.Add(this, &UISplashScreen::HomeScreenLoaded);
  SetLoadProgress(0);
  const Task<std::vector<AppInfo>> appInfo = ServerApi::GetAppInfoAsync("");
  // TrackProgress passes a failure on, so the rows are read only after a request that succeeded.
  co_await TrackProgress(appInfo, {0, 0.07f, 7});
  const std::vector<AppInfo> rows = appInfo.Result();

  // Restarts are still barred when this returns. The maintenance screen allows them again in its
  // own Start.
  if (LeaveForMaintenance(rows)) co_return;
  AppInfoManager::SetChampionship(rows);
  // Read before LoadOrWipeLocalFiles, which stores the current version and so ends the first run.
  const bool isFirstRun = !DataHolder::lastRunVersion();
  if (isFirstRun) co_await AskForConsent();
  if (LeaveForForcedUpdate(rows)) co_return;
  LoadOrWipeLocalFiles(rows);
  // Or the game would turn to English between the consent and the registration. A language asked for at
  // launch takes the place of the one chosen before.
  if (isFirstRun) DataHolder::SetSelectedLanguage(Profile::Language);
  if (!isFirstRun && Device::LanguageIsOverridden()) DataHolder::SetSelectedLanguage(SystemGameLanguage());

  co_await TrackProgress(AppInfoManager::GetDefinitionData(rows), {0.1f, 0.2f, 8});
  ShowTip();
  co_await TrackProgress(PlayerIdentification::Initialize(), {0.2f, 0.27f, 2});
  co_await TrackProgress(Profile::InitializeUserProfile(), {0.27f, 0.34f, 10});
  // The profile's task can end without data. Throwing here sends that case down Run's path for
  // cancellations, to a log line and the failure panel.
  if (!Profile::DataInitialized) throw RequestCanceledException();

  co_await StartServices();
  co_await TrackProgress(DownloadAssetBundles(), {0.4f, 0.5f, 10});
  co_await OpenMainMenu();
  GameManager::SetCanRestart(true);
}

Task<> UISplashScreen::AskForConsent() {
  Log::Info("First run of app or data has been cleared! Asking to agree to terms");
  // Also sets Profile::Language, which the check below and later Preload's choice of the selected
  // language rely on.
  co_await TrackProgress(LoadSystemLanguage(), {0.07f, 0.1f, 3});
  // The terms must be shown in words: with no texts at all, start-up offers to try again.
  if (!Localisator::GetLangDictionary(Profile::Language) &&
      !Localisator::GetLangDictionary(Localisator::FALLBACK_LANG)) {
    throw std::runtime_error("The texts could not be fetched");
  }
  co_await ModalWindow::ShowGDPRDialog(GetGdprText());
}

void UISplashScreen::ShowTip() {
  // The index runs from 0 to 17. Index 2, for example, gives tip 3 and the key "LoadingTip03".
  const int tip = LOADING_TIPS.at(Random::Shared().Range(0, static_cast<int>(LOADING_TIPS.size())));
  loadingText->text = Localisator::Translate(fmt::format("LoadingTip{:02}", tip), {}, {}, "Loading...");
}

Task<> UISplashScreen::StartServices() {
  NotificationHandler::Initialize();
  SetLoadProgress(0.35f);
  ConnectionPanel::SendConnectionErrors();
  SetLoadProgress(0.36f);
  // Lets a frame pass, so that the bar can be drawn between the steps.
  co_await NextFrame();
  SetLoadProgress(0.37f);
  // The ads take their variant and consent from the profile, so they are started here only for a
  // registered player.
  if (Profile::IsRegistered()) {
    AdMob::Init(Profile::AdVariant, Profile::Consent, /*forceInit=*/false);
    co_await StartSocialAndAttribution();
  }
  SetLoadProgress(0.38f);
  Purchaser::Initialize();
  SetLoadProgress(0.39f);
}

// A failure of the catalogue's Init is caught inside and the rest goes on. One in choosing the
// bundles is logged and thrown again, which ends start-up in Run's failure panel.
Task<> UISplashScreen::DownloadAssetBundles() try {
  Log::Info("Initializing asset bundles");
  try {
    co_await AssetBundleManager::Init();
  } catch (const std::exception& failure) {
    // The same line as when the catalogue fails later. The menu opens all the same, and the catalogue and the
    // bundles are asked for again when they are needed.
    Log::Error("{}", failure.what());
  }
  Log::Info("Getting list of required bundles");
  const std::vector<std::string> required = GetRequiredBundles(bundlesToLoad);
  Log::Info("Required asset bundles [{}]", fmt::join(required, ", "));
  if (!required.empty()) co_await DownloadWithProgress(required);
} catch (const std::exception& failure) {
  Log::Error("Error downloading bundle: {}", failure.what());
  throw;
}

// Takes the names by value, so that the coroutine owns them across its waits. The bundles are
// fetched one at a time, which lets a single sum describe the progress.
Task<> UISplashScreen::DownloadWithProgress(std::vector<std::string> names) {
  Log::Info("Calculating download size");
  double total = 0;
  for (const std::string& name : names) total += SizeOf(name);
  // Until the first frame's progress, only the size.
  downloadingText->text =
      Translate("DownloadingSize", {{"%s", fmt::format("{}", total / BYTES_PER_MEGABYTE)}});
  downloadingContainer->SetActive(true);
  // TrackProgress goes on moving the loading bar meanwhile, but it is hidden while the download
  // shows its own.
  loadingContainer->SetActive(false);

  double finished = 0;
  for (const std::string& name : names) {
    const auto progress = std::make_shared<MyProgress>();
    const Task<> download = AssetBundleManager::DownloadBundle(name, progress);
    while (!download.IsDone()) {
      co_await EndOfFrame();
      // With bundles of 10 and 30 MB, half of the second gives 10 + 0.5 * 30 = 25 of 40 MB, shown
      // as 63%.
      ShowDownloadProgress(finished + progress->progress * SizeOf(name), total);
    }
    // A failure is only logged: the bundle is asked for again when it is needed.
    Guarded([&] { download.Result(); });
    // Counted after a failure too, so the bar still reaches the total.
    finished += SizeOf(name);
  }
  downloadingContainer->SetActive(false);
  loadingContainer->SetActive(true);
}

Task<> UISplashScreen::OpenMainMenu() {
  const Ref<Scene> splash = Owner().GetScene();
  const Ref<GameManager> manager = GameManager::Instance();
  SetLoadProgress(0.55f);
  // Set before the menu's scene is loaded, so the value is in place when that scene starts.
  manager->RegistrationNeeded = !Profile::IsRegistered();
  // Not awaited, so the menu doesn't wait for the log to be sent.
  if (Profile::IsRegistered()) LogUserDevice("UISplashScreen");

  // Additive loading keeps this scene, and with it the running start-up, alive until the menu is
  // there.
  const auto menu = Scenes::Load("NewMainMenu", LoadMode::Additive);
  while (!menu->done.IsDone()) {
    co_await EndOfFrame();
    // Maps the scene's own progress to the stretch from 0.6 to 0.9, so a half-loaded menu shows
    // 75%.
    SetLoadProgress(Lerp(0.6f, 0.9f, menu->progress));
  }
  // Already done at this point. Awaiting it passes a failed load on to Run.
  co_await menu->done;
  // A loaded scene isn't enough: the splash stays until the home screen has reported itself.
  co_await TrackProgress(AsTask(WaitUntil([this] { return homeScreenLoaded; })), {0.9f, 1, 5});

  manager->OnMainMenuLoaded.Remove(this, &UISplashScreen::HomeScreenLoaded);
  // Comes last because it takes this screen with it. Afterwards Preload makes only a static call
  // and touches no member.
  co_await Scenes::Unload(splash);
}

void UISplashScreen::ShowFailure(const std::optional<StartupRefusal>& why) {
  loadingContainer->SetActive(false);
  downloadingContainer->SetActive(false);
  failureContainer->SetActive(true);
  // Without a reason the panel keeps the text that it already has.
  if (!why) return;
  // The function holds its own copy of the sentences, so it doesn't depend on how long `why`
  // lives.
  ShowTranslated(*failureText, [sentences = why->sentences] {
    std::string text;
    for (const auto& [key, english, tags] : sentences)
      text += (text.empty() ? "" : " ") + Translate(key, tags, {}, english);
    return text;
  });
}

void UISplashScreen::TryAgain() {
  GameManager::RestartApp();
}

// Moves the bar by the clock, not by real progress. With a stretch from 0.1 to 0.2 and 8 expected
// seconds, the bar stands at 0.15 after 4 seconds. A task that ends sooner makes it jump to the
// end of the stretch.
Task<> UISplashScreen::TrackProgress(Task<> task, Stretch stretch) {
  const double start = Time::RealTime();
  while (!task.IsDone()) {
    co_await EndOfFrame();
    const auto elapsed = static_cast<float>(Time::RealTime() - start);
    SetLoadProgress(Lerp(stretch.from, stretch.to, elapsed / stretch.expectedSeconds));
  }
  SetLoadProgress(stretch.to);
  // The task is done by now, so this doesn't wait. It throws the task's failure to the caller,
  // after the stretch has been filled.
  co_await task;
}

void UISplashScreen::SetLoadProgress(float progress) {
  loadingSlider->value = progress;
  loadingPercentage->text = Percent(progress);
}

void UISplashScreen::ShowDownloadProgress(double doneBytes, double totalBytes) {
  // Both pairs have the key "%s", so their order tells them apart: first what is done, then the
  // total.
  downloadingText->text =
      Translate("DownloadingProgress", {{"%s", fmt::format("{:.1f}", doneBytes / BYTES_PER_MEGABYTE)},
                                        {"%s", fmt::format("{:.1f}", totalBytes / BYTES_PER_MEGABYTE)}});
  // A total of 0 shows an empty bar instead of dividing by zero.
  downloadingSlider->value = totalBytes > 0 ? static_cast<float>(doneBytes / totalBytes) : 0;
  downloadingPercentage->text = Percent(downloadingSlider->value);
}

}  // namespace game
