#include "autopilot/race_setup.h"

#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/track_holder.h"

namespace autopilot {
namespace {

using namespace game;

/// A tutorial track has no opponents, and is raced with the first card of its discipline.
int UsualCard(const TrackData& track) {
  const auto& opponents = DataHolder::definitionOpponentsMap;
  if (opponents.contains(track.trackId)) return opponents.at(track.trackId).front().id_card;
  for (const auto& [id, card] : DataHolder::definitionCardsMap) {
    if (card.type_skier == track.discipline) return id;
  }
  return 0;
}

void EnterResortOf(int trackId, GameManager& manager) {
  manager.trackMode = TrackMode::Alpine;
  for (const DefinitionResorts& row : DataHolder::definitionResorts) {
    if (row.id_track != trackId) continue;
    manager.CurrentResortID = row.id_resort;
    manager.trackMode = TrackMode{row.game_mode};
  }
}

}  // namespace

Task<> StartRace(int trackId, std::optional<int> cardId) {
  const TrackData* track = TrackHolder::GetTrack(trackId);
  if (!track) throw std::invalid_argument(fmt::format("There is no track {}", trackId));
  const auto player = std::make_shared<Player>();
  player->name = Profile::Username;
  player->country = Profile::Country;
  player->id_track = trackId;
  player->id_card = cardId ? *cardId : UsualCard(*track);
  if (!player->definitionCard())
    throw std::invalid_argument(fmt::format("There is no card {}", player->id_card));

  DataHolder::currentUserPlayer = player;
  DataHolder::currentOpponentPlayer = SingleplayerOpponent::GetActiveOpponent(trackId);
  EnterResortOf(trackId, *GameManager::Instance());
  if (!co_await GameManager::Instance()->PlayTrackAsync(track, /*delayStart=*/false)) {
    throw std::runtime_error(track->trackName + " did not load");
  }
}

}  // namespace autopilot
