// `Profile::GetSkierForTrack`: which card a race offers first.

#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/game_data_holder.h"
#include "game/core/registries/track_holder.h"
#include "game/prelude.h"

namespace game::Profile {
namespace {

using Choice = std::optional<CardData>;

template <class Predicate>
std::vector<CardData> Where(std::span<const CardData> cards, Predicate accepts) {
  std::vector<CardData> accepted;
  std::ranges::copy_if(cards, std::back_inserter(accepted), accepts);
  return accepted;
}

/// The highest tier of the first specialization; the earliest among equals.
Choice Best(std::span<const CardData> cards) {
  // The smallest pair wins, and the negated tier puts high tiers first. Cards with specialization
  // 0 and tier 2, 0 and 4, and 1 and 5 compare as (0, -2), (0, -4) and (1, -5), so the tier 4 card
  // is taken.
  const auto best = std::ranges::min_element(cards, {}, [](const CardData& card) {
    return std::pair(card.definition().specialization(), -card.definition().tier);
  });
  return best == cards.end() ? Choice() : *best;
}

// An unknown skier gives none, which lets the caller try its next rule. The cards left after the
// filter share one specialization, so `Best` decides between them by tier.
Choice BestLike(const SkierInfo* skier, std::span<const CardData> cards) {
  if (!skier) return std::nullopt;
  return Best(Where(cards, [&](const CardData& card) {
    return card.definition().specialization() == skier->specialization;
  }));
}

// The result points into the caller's tracks and must not outlive them.
const DefinitionResort* FindEntry(std::span<const DefinitionResort> tracks, int trackId) {
  const auto entry = std::ranges::find(tracks, trackId, &DefinitionResort::id_track);
  return entry == tracks.end() ? nullptr : &*entry;
}

// Looks for the resort that lists the track, since its entry names the recommended skier. A
// playable card of that skier's specialization goes first, then the best playable one. With no
// playable card it warns and ends with none, and the general rules take over.
Choice EventCard(int trackId, std::span<const CardData> skiers) {
  const auto playable = Where(skiers, [](const CardData& card) { return card.isPlayable == true; });
  for (const auto& [resortId, tracks] : DataHolder::definitionResortsMap) {
    const DefinitionResort* entry = FindEntry(tracks, trackId);
    if (!entry) continue;
    if (Choice card = BestLike(GameDataHolder::GetSkier(entry->recommended_skier), playable)) return card;
    if (Choice card = Best(playable)) return card;
    Log::Warning("COULD NOT FIND EVENT CARD");
  }
  return std::nullopt;
}

// A card that the player does not own counts as no choice, so the next rule gets its turn.
Choice IfOwned(Choice card) {
  return card && card->owned ? card : std::nullopt;
}

Choice CurrentCard() {
  return DataHolder::currentUserPlayer ? IfOwned(DataHolder::currentUserPlayer->card()) : std::nullopt;
}

Choice SavedCard(int trackId) {
  const int* skierId = DataHolder::skierTrackSelection().Find(trackId);
  // The selection stores the skier's id, not the card's, hence this lookup.
  return skierId ? IfOwned(FindCardOfSkier(*skierId)) : std::nullopt;
}

// Searches only the resort that is currently open. A track from elsewhere gives null, and the
// choice then falls to the best fitting card.
const SkierInfo* RecommendedSkier(int trackId) {
  const auto manager = GameManager::Instance();
  if (!manager) return nullptr;
  const DefinitionResort* entry = FindEntry(DataHolder::GetResortTracks(manager->CurrentResortID), trackId);
  return entry ? GameDataHolder::GetSkier(entry->recommended_skier) : nullptr;
}

}  // namespace

// The rules run in order of preference and the first card found is returned. Only the last two,
// which share `fitting`, compare the card's discipline with the track's. None comes back when the
// earlier rules fail and the player owns no card of that discipline.
Choice GetSkierForTrack(const TrackData& track, bool useCurrentSkier, std::span<const CardData> skiers) {
  if (Choice card = skiers.empty() ? Choice() : EventCard(track.trackId, skiers)) return card;
  if (Choice card = useCurrentSkier ? CurrentCard() : Choice()) return card;
  if (Choice card = SavedCard(track.trackId)) return card;

  const auto fitting = Where(Cards, [&](const CardData& card) {
    return card.owned && card.definition().type_skier == track.trackType().id;
  });
  if (Choice card = BestLike(RecommendedSkier(track.trackId), fitting)) return card;
  return Best(fitting);
}

}  // namespace game::Profile
