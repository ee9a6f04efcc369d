/*
 * Fetches the physics settings from the server and installs them for all later use once they parse
 * as a whole. `physicsSettingsDownloaded` is set last, so a failed or cancelled attempt keeps the
 * settings in place and a later call tries again.
 */
#include "engine/core/log.h"
#include "game/race/skier/skier_parameters.h"
#include "game/server/server_api.h"

namespace game {
namespace ServerApi {
namespace {

struct GQLSetting {
  std::string settings;
  RECORD(settings)
};

engine::Task<std::vector<GQLSetting>> GetTrackSettingsAsync() {
  const auto request = Document("query TrackSettingsQuery{ trackSettings{ id_attribute settings } }");
  co_return ReadList<GQLSetting>(co_await MakeRequestAsync(request), "trackSettings");
}

}  // namespace
}  // namespace ServerApi

engine::Task<> SkierParameters::DownloadPhysicsSettings() {
  // After one success, further calls return without a request.
  if (physicsSettingsDownloaded) co_return;
  try {
    std::vector<std::string> rows;
    for (const auto& row : co_await ServerApi::GetTrackSettingsAsync()) rows.push_back(row.settings);
    const auto downloaded = PhysicsSettings::Parse(rows);
    // The rows are parsed together, and `settings` stays untouched if that fails.
    if (!downloaded) {
      engine::Log::Error("Failed to download physics settings from server!");
      co_return;
    }
    settings = *downloaded;
    physicsSettingsDownloaded = true;
  } catch (const RequestCanceledException&) {
    engine::Log::Info("DownloadPhysicsSettings is canceled because of canceled request.");
  }
}

}  // namespace game
