#pragma once

#include <atomic>
#include <fstream>

#include <gmock/gmock.h>

#include "local_server/arrangements.h"
#include "local_server/core/context.h"
#include "local_server/core/secrets.h"

namespace local_server {

/// Gone with all that it holds when the test ends.
struct ScratchFolder {
  ScratchFolder() { std::filesystem::create_directories(path); }
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  void Write(const std::filesystem::path& name, const std::string& bytes) const {
    std::filesystem::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << bytes;
  }

  const std::filesystem::path path = std::filesystem::temp_directory_path() / ("quorvane-" + NewSecret());
};

/// A server with the game's own tables, a clock that only the test moves, and one player.
class ServerTest : public testing::Test {
 protected:
  /// The whole response to a document that `player` sends.
  template <class... Args>
  Json Response(fmt::format_string<Args...> operations, Args&&... args) {
    return Json::parse(server.Ask(player, "{" + fmt::format(operations, std::forward<Args>(args)...) + "}"));
  }

  /// The answer to one operation, such as `Ask("chests(id_chests: 1)", "tier slot")`.
  Json Ask(const std::string& operation, const std::string& fields) {
    const Json response = Response("{} {{ {} }}", operation, fields);
    if (response.contains("errors")) throw std::runtime_error(response.dump());
    return response.at("data").front();
  }

  /// Uploads a race with the track's first skier.
  Json Race(int track, const std::string& time, bool won, const std::string& more = "") {
    const std::map<int, int> cards{{2, 52},     {101, 52},  {102, 502}, {103, 1102},
                                   {104, 1552}, {201, 502}, {501, 1852}};
    return Ask(
        fmt::format(R"(updateTrackRace(id_track: {}, id_card: {}, finalTime: "{}", race_loose: {} {}))",
                    track, cards.at(track), time, !won, more),
        "hash level_up experience activity_chest_points activity_chest_milestone")[0];
  }

  Json Contents(const Json& hash) {
    return Ask(fmt::format(R"(chests(action: "get_reward", hash: {}))", hash.dump()),
               "reward id_item amount");
  }

  void Arrange(const PlayerSetup& setup) { ChangePlayer(server, player, setup); }
  PlayerState State() { return ReadPlayer(server, player); }

  /// An hour into a day, and into a season.
  std::atomic<Seconds> now = 21'000 * DAY + HOUR;
  LocalServer server{
      {.wallClock = [this] { return std::chrono::sys_seconds(std::chrono::seconds(now)); }, .seed = 1}};
  int player = CreatePlayer(server, "device");
};

}  // namespace local_server
