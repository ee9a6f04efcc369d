#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/nrbf.h"

/// Everything that the game remembers between runs: one value a file, read and written whole, with no cache.
/// A value is a scalar, string, optional, list, map or RECORD of those. Input and output failures throw.
namespace game::DataManipulator {

/// The members' names are the files' names.
enum class Storage {
  PUBAPPVERSION,
  SESSIONCOUNTER,
  SHOWCOMMUNITYWINDOW,
  SHOWREVIEWWINDOW,
  SETTINGS,
  MUSIC,
  SELECTEDLANGUAGE,
  SOUNDEFFECTS,
  VIBRATIONS,
  DEFINITIONLEVELDATA,
  DEFINITIONREWARDSMAP,
  DEFINITIONCARDSMAP,
  DEFINITIONRESORTSMAP,
  DEFINITIONOPPONENT,
  APPINFO,
  DEFINITIONRANKDATA,
  DEFINITIONLANGUAGEMAP,
  DEFINITIONDAILYDEALSMAP,
  DEFINITIONGEARSMAP,
  DEFINITIONRANKINGREWARDS,
  DEFINITIONLOOTBOXREWARDS,
  DEFINITIONLOOTBOXCHESTS,
  GEARLOADOUTS,
  SKIERTRACKSELECTION,
  TUTORIALSTATE,
  DEFINITIONRESORTREWARD,
  DEFINITIONRESORTUNLOCK,
  LASTRUNVERSION,
  LANGUAGEHASHES,
  DEFINITIONCLUBLOUNGES,
  DEFINITIONCLUBSCHEST,
  DEFINITIONUNLOCKELEMENT,
  DEFINITIONADS,
  DEFINITIONCOINSFORGEM,
  DEFINITIONEVENTS,
  DEFINITIONEVENTMODIFIERS,
  DEFINITIONEVENTREWARDS,
  DEFINITIONINTERSTITIAL,
  DEFINITIONUPGRADES,
  DEFINITIONCHATSETTINGS,
  DEBUG,
  INTERSTITIALDATA,
  DEFINITIONCHESTUNLOCK,
};

std::string FileNameOf(Storage storage);

/// The folder that holds all these files, and the bundle cache too.
std::filesystem::path GetDataPath();

void SaveValue(const engine::nrbf::Value& value, std::string_view fileName, std::string_view folder);
std::optional<engine::nrbf::Value> LoadValue(std::string_view fileName);

/// An empty optional is refused with an error line, and the file stays as it was.
template <class T>
void Save(const T& data, std::string_view fileName, std::string_view folder = {}) {
  SaveValue(engine::nrbf::ToValue(data), fileName, folder);
}

template <class T>
void Save(const T& data, Storage storage) {
  Save(data, FileNameOf(storage));
}

/// Nothing when the file is missing or damaged, or holds a value of another type.
template <class T>
std::optional<T> Load(std::string_view fileName) try {
  const std::optional<engine::nrbf::Value> value = LoadValue(fileName);
  if (!value) return std::nullopt;
  return engine::nrbf::FromValue<T>(*value);
} catch (const engine::nrbf::FormatError&) {
  return std::nullopt;
}

template <class T>
std::optional<T> Load(Storage storage) {
  return Load<T>(FileNameOf(storage));
}

/// Writes plain text, for people to read.
void SaveTaskData(std::string_view data, std::string_view fileName, std::string_view folder);

/// Deletes the folder with everything in it.
void ClearAllFiles();

}  // namespace game::DataManipulator
