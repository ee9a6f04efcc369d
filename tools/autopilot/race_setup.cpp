/*
 * Sets up a race in the game's global state and then loads it. StartRace builds a new player from
 * the profile, the chosen or usual card and the skills, and checks each choice. Only then does it
 * publish the player and opponent through DataHolder, set resort and mode on the GameManager, and
 * await the track.
 */
#include "autopilot/race_setup.h"

#include <array>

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
  // Reached when no card shares the track's discipline; the 0 then faces the same definition check
  // in StartRace as a card that the caller chose.
  return 0;
}

// Without a matching row the mode falls back to Alpine and CurrentResortID keeps its earlier
// value; with several, the last one wins, since the loop runs on.
void EnterResortOf(int trackId, GameManager& manager) {
  manager.trackMode = TrackMode::Alpine;
  for (const DefinitionResorts& row : DataHolder::definitionResorts) {
    if (row.id_track != trackId) continue;
    manager.CurrentResortID = row.id_resort;
    manager.trackMode = TrackMode{row.game_mode};
  }
}

}  // namespace

Task<> StartRace(int trackId, std::optional<int> cardId, std::vector<int> skillIds) {
  const TrackData* track = TrackHolder::GetTrack(trackId);
  if (!track) throw std::invalid_argument(fmt::format("There is no track {}", trackId));
  const auto player = std::make_shared<Player>();
  player->name = Profile::Username;
  player->country = Profile::Country;
  player->id_track = trackId;
  player->id_card = cardId ? *cardId : UsualCard(*track);
  if (!player->definitionCard())
    throw std::invalid_argument(fmt::format("There is no card {}", player->id_card));
  std::array slots{&player->id_skill_1, &player->id_skill_2, &player->id_skill_3};
  // Must precede the loop, which indexes the three slots by the position of each skill.
  if (skillIds.size() > slots.size()) throw std::invalid_argument("A skier takes at most three skills");
  for (size_t slot = 0; slot < skillIds.size(); ++slot) {
    *slots[slot] = skillIds[slot];
    if (!Player::IdSkillToDefinition(skillIds[slot]))
      throw std::invalid_argument(fmt::format("There is no skill {}", skillIds[slot]));
  }

  // Every argument has been checked by now, so a rejected one leaves the players of the previous
  // race in place.
  DataHolder::currentUserPlayer = player;
  DataHolder::currentOpponentPlayer = SingleplayerOpponent::GetActiveOpponent(trackId);
  EnterResortOf(trackId, *GameManager::Instance());
  if (!co_await GameManager::Instance()->PlayTrackAsync(track, /*delayStart=*/false)) {
    throw std::runtime_error(track->trackName + " did not load");
  }
}

}  // namespace autopilot
