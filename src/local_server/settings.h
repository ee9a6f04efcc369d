#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "local_server/recovery.h"

namespace local_server {

/// What an operator may change in `settings.yaml` in the data folder, also while the server runs.
struct Settings {
  /// The text of the maintenance screen; empty while the server is open.
  std::string maintenance;
  /// The oldest "major.minor" that may play.
  std::string appVersion = "1.0";
  /// Games last run in an older version than this wipe their local files.
  std::string resetAppData = "1.0";
  bool championship = false;
  /// The country that registration proposes.
  std::string country = "GBR";
  /// A text key that every player is shown once per start; empty for none.
  std::string welcomeMessage;
  /// Lets anybody who can reach the server replace a track's opponent with a run of their own.
  bool developerTools = false;
  /// What the simulated store signs its receipts with: the game's `storeKey`.
  std::string storeKey = "simulated-store";
};

/// The settings and the file that holds them. With an empty path they live in memory.
class SettingsFile {
 public:
  /// Writes the defaults if there is no file yet. One that cannot be read is moved aside, and the copy that
  /// the last clean start or exit made, or else the defaults, take its place. A copy that cannot be read is
  /// moved aside too, before a new one is made.
  explicit SettingsFile(std::filesystem::path path);
  ~SettingsFile();

  /// What became of a file that could not be read.
  Recovery recovery = Recovery::None;

  /// Follows edits of the file. One that cannot be read is reported and changes nothing.
  const Settings& Current();
  void Save(const Settings& changed);

 private:
  /// Throws if the file holds no settings.
  static Settings Read(const std::filesystem::path& file);
  void Load();
  std::optional<Settings> ReadCopy() const;
  void LoadOrRestore(bool hadCopy, const std::optional<Settings>& copied);
  void KeepCopy() const;

  std::filesystem::path path;
  std::filesystem::file_time_type lastWrite;
  Settings settings;
};

}  // namespace local_server
