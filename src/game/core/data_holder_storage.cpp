// The part of `DataHolder` that lives in local files.

#include "game/ads/interstitial_pacing.h"
#include "game/core/data_holder.h"
#include "game/core/data_manipulator.h"
#include "game/core/definitions/definition_tables.h"
#include "game/core/vibration.h"
#include "game/prelude.h"
#include "game/ui/audio/audio_manager.h"

namespace game::DataHolder {
namespace {

using DataManipulator::Load;
using DataManipulator::Save;
using Storage = DataManipulator::Storage;

// Unset means not read yet, which differs from an empty map: TableHashes loads the file on first
// use and keeps the result.
std::optional<AppInfoMap> tableHashes;
OrderedMap<int, SkillLoadout> skillLoadouts;
OrderedMap<int, int> chosenSkiers;
// Kept in memory only, so each new process starts uncounted.
bool sessionCounted = false;

template <class T>
void Restore(T& field, Storage file) {
  // Without a usable file the field keeps the value it already has, so the defaults stand on a
  // first run.
  if (auto stored = Load<T>(file)) field = std::move(*stored);
}

AppInfoMap& TableHashes() {
  if (!tableHashes) tableHashes = Load<AppInfoMap>(Storage::APPINFO).value_or(AppInfoMap());
  return *tableHashes;
}

}  // namespace

void LoadPersistentData() {
  // Testing the optional rather than the switch lets a stored false through, while a missing file
  // leaves the AudioManager's own state alone.
  if (const auto music = Load<bool>(Storage::MUSIC)) AudioManager::Instance()->SetMusicEnabled(*music);
  if (const auto sfx = Load<bool>(Storage::SOUNDEFFECTS)) AudioManager::Instance()->SetSfxEnabled(*sfx);
  Restore(Vibration::enabled, Storage::VIBRATIONS);
  Restore(skillLoadouts, Storage::GEARLOADOUTS);
  Restore(chosenSkiers, Storage::SKIERTRACKSELECTION);
  AdMob::SetLastInterstitialTime(Load<AdMob::InterstitialData>(Storage::INTERSTITIALDATA));
  // The erase changes only the hashes in memory; the file follows with the next SetAppInfo.
  for (const std::string& section : DefinitionTables::Restore()) TableHashes().erase(section);
}

void ClearPersistentData() {
  DataManipulator::ClearAllFiles();
  // Dropping the cache makes the next TableHashes call look at the disk again, where the file is
  // now gone. Hashes left in memory would still vouch for tables that were just deleted.
  tableHashes.reset();
}

bool VibrationSettings() {
  return Vibration::enabled;
}

void SetVibrationSettings(bool enabled) {
  // The comparison must come before the assignment, since it decides whether the file needs
  // writing at all.
  if (enabled != Vibration::enabled) Save(enabled, Storage::VIBRATIONS);
  Vibration::enabled = enabled;
}

std::string selectedLanguage() {
  // Read from the file on each call, with English as the fallback when it gives no value.
  return Load<std::string>(Storage::SELECTEDLANGUAGE).value_or("en");
}

void SetSelectedLanguage(const std::string& code) {
  Save(code, Storage::SELECTEDLANGUAGE);
}

SettingsData settingsData() {
  return Load<SettingsData>(Storage::SETTINGS).value_or(SettingsData());
}

void SetSettingsData(const SettingsData& settings) {
  Save(settings, Storage::SETTINGS);
}

const AppInfoMap& appInfo() {
  return TableHashes();
}

void SetAppInfo(AppInfoMap hashes) {
  tableHashes = std::move(hashes);
  Save(*tableHashes, Storage::APPINFO);
}

std::optional<std::string> appVersion() {
  return Load<std::string>(Storage::PUBAPPVERSION);
}

void SetAppVersion(const std::string& version) {
  Save(version, Storage::PUBAPPVERSION);
}

std::optional<std::string> lastRunVersion() {
  return Load<std::string>(Storage::LASTRUNVERSION);
}

void SetLastRunVersion(const std::string& version) {
  Save(version, Storage::LASTRUNVERSION);
}

int sessionCounter() {
  return Load<int>(Storage::SESSIONCOUNTER).value_or(0);
}

void CountSession() {
  if (sessionCounted) return;
  const int earlier = sessionCounter();
  Save(earlier + 1, Storage::SESSIONCOUNTER);
  // Only the run that finds a count of 0 turns the window on: it stores 1 and sets the flag. The
  // next run reads 1, stores 2 and leaves the flag as the player or the screens set it.
  if (earlier == 0) SetShowCommunityWindow(true);
  sessionCounted = true;
}

bool showCommunityWindow() {
  return Load<bool>(Storage::SHOWCOMMUNITYWINDOW).value_or(false);
}

void SetShowCommunityWindow(bool show) {
  Save(show, Storage::SHOWCOMMUNITYWINDOW);
}

bool ShowReviewWindow() {
  // Unlike the community window, this one is wanted until a stored false says otherwise.
  return Load<bool>(Storage::SHOWREVIEWWINDOW).value_or(true);
}

void SetShowReviewWindow(bool show) {
  Save(show, Storage::SHOWREVIEWWINDOW);
}

SkillLoadout GetSkillsForSkier(int skierId) {
  const SkillLoadout* loadout = skillLoadouts.Find(skierId);
  return loadout ? *loadout : SkillLoadout();
}

std::optional<SkillKey> GetSkillForSkier(int skierId, int slot) {
  const SkillLoadout loadout = GetSkillsForSkier(skierId);
  // Slots past the stored end count as empty, so a loadout of two entries answers slot 2 with none
  // instead of failing.
  return slot >= 0 && slot < std::ssize(loadout) ? loadout[slot] : std::nullopt;
}

void SetSkillForSkier(std::optional<SkillKey> key, int skierId, int slot) {
  SkillLoadout& loadout = skillLoadouts[skierId];
  // Slots skipped by the growth become empty optionals: setting slot 2 of a new loadout gives
  // three entries, the first two empty. A negative slot skips the resize and makes at() throw.
  if (slot >= std::ssize(loadout)) loadout.resize(slot + 1);
  loadout.at(slot) = key;
  // One file holds the loadouts of all skiers, so the whole map is written for a change to one
  // slot.
  Save(skillLoadouts, Storage::GEARLOADOUTS);
}

const OrderedMap<int, int>& skierTrackSelection() {
  return chosenSkiers;
}

void SetSkierForTrack(int trackId, int skierId) {
  chosenSkiers[trackId] = skierId;
  Save(chosenSkiers, Storage::SKIERTRACKSELECTION);
}

}  // namespace game::DataHolder
