// The game server's answers, read as the game reads them: the envelope, then the records in it.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/io/json.h"
#include "game/clubs/club_records.h"
#include "game/collection/cards/card_data.h"
#include "game/collection/chests/chest_reward.h"
#include "game/core/definitions/config_definition.h"
#include "game/core/profile/account_api.h"
#include "game/events/event_records.h"
#include "game/race/ghost/ghost_path.h"
#include "game/race_screens/ranking/ranking_api.h"
#include "game/server/graphql_response.h"
#include "game/server/server_api.h"

namespace {

using namespace game;

// Reads the same response once for each shape of record: optional, required, in a list, and as a
// plain member. The values are dropped, because only the reading itself is under test.
void ReadRecords(const GraphQLResponse& response) {
  (void)ServerApi::ReadFirst<std::optional<FetchUserData>>(response, "user");
  (void)ServerApi::ReadFirst<std::optional<ProfileData>>(response, "profile");
  (void)response.GetDataListAs<CardData>("cards");
  (void)response.GetDataListAs<SkillData>("skills");
  (void)ServerApi::ReadFirst<ConfigDefinition>(response, "configDefinition");
  (void)ServerApi::ReadList<ChestReward>(response, "chests");
  (void)ServerApi::ReadFirst<ClubInfoData>(response, "club");
  (void)ServerApi::ReadList<EventsDynamicData>(response, "events_dynamic_data");
  // The ghost is encoded text inside a record, so it is unpacked as a second step. An opponent
  // without one goes through the decoder as empty text.
  for (const MultiplayerOpponent& opponent :
       ServerApi::ReadList<MultiplayerOpponent>(response, "resortTracksOpponentQuery")) {
    (void)GhostPath::FromBase64(opponent.ghost.value_or(""));
  }
  (void)ServerApi::ReadResult(response, "join_event");
  (void)ServerApi::ReadMember<int>(response, "wallet", "gems");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GraphQLResponse response;
  // Only a JsonError from parsing or from filling the envelope is an expected end. ReadRecords
  // runs outside this block, so an exception that escaped from it would end the fuzzer as a crash.
  try {
    response = engine::FromJson<GraphQLResponse>(
        engine::JsonValue::Parse({reinterpret_cast<const char*>(data), size}));
  } catch (const engine::JsonError&) {
    // Zero lets libFuzzer keep the input in its corpus even though it was no envelope.
    return 0;
  }
  ReadRecords(response);
  (void)response.IsUsable();
  return 0;
}
