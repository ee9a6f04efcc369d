// The game's own files, as a damaged disk or a curious player may leave them.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/io/nrbf.h"
#include "game/ads/interstitial_pacing.h"
#include "game/core/data_holder.h"
#include "game/core/definitions/text_definitions.h"
#include "game/core/settings_data.h"

namespace {

using namespace game;

/// What `DataManipulator::Load` does once the file's bytes are read.
template <class T>
void Load(const engine::nrbf::Value& value) {
  try {
    (void)engine::nrbf::FromValue<T>(value);
  } catch (const engine::nrbf::FormatError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::nrbf::Value value;
  try {
    value = engine::nrbf::Decode({reinterpret_cast<const char*>(data), size});
  } catch (const engine::nrbf::FormatError&) {
    return 0;
  }
  // A sample of the stored types: scalars, strings, records with optionals, maps of lists of records.
  Load<int>(value);
  Load<std::string>(value);
  Load<std::vector<int>>(value);
  Load<SettingsData>(value);
  Load<AdMob::InterstitialData>(value);
  Load<LanguageTexts>(value);
  Load<engine::OrderedMap<int, DefinitionCard>>(value);
  Load<DataHolder::Groups<int, DefinitionReward>>(value);
  // A value that was read can be written again.
  if (!std::holds_alternative<engine::nrbf::Null>(value.data)) (void)engine::nrbf::Encode(value);
  return 0;
}
