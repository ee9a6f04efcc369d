/*
 * Fills the table that compares the player with one opponent on the current resort's tracks.
 * SetData writes the cup, the division, the names and the flags, then builds the rows. The
 * rankings come from the cache behind ResortInfo and TrackInfo and nothing is fetched here, so
 * what it shows is as fresh as the last fetch.
 */
#include "game/race_screens/ranking/resort_player_compare_table.h"

#include "engine/scene/describe.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/track_holder.h"
#include "game/race_screens/ranking/resort_info.h"
#include "game/race_screens/ranking/ui_rank_table_entry.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/nationalities.h"

namespace game {
namespace {

// A standing of -1, which marks a player without a time, becomes "(-)". A 0, where the server
// named no place, is printed as "(0)".
std::string TrackStandingText(int standing) {
  return standing < 0 ? "(-)" : fmt::format("({})", standing);
}

void ShowCupStanding(Text& label, const ResortInfo* resort, int userId) {
  // An uncached resort, a player outside the cup and a player without a score all end as DNF.
  const std::optional<int> place = resort ? PlaceInCup(resort->allOverallTimes, userId) : std::nullopt;
  ShowTranslated(label, "CupStanding", {{"%s", place ? std::to_string(*place) : DNF}});
}

}  // namespace

DESCRIBE(CompareTableRowDataFiller) {
  FIELDS(background, bgDnf, trackNameText, trackTypeText, playerTimeText, competitorTimeText,
         playerStandingText, competitorStandingText);
}

void CompareTableRowDataFiller::FillInfo(const std::string& trackName, const std::string& trackType,
                                         const TrackResult& player, const TrackResult& competitor) {
  trackNameText->text = trackName;
  trackTypeText->text = trackType;
  playerTimeText->text = TimeWithoutHours(player.time);
  competitorTimeText->text = TimeWithoutHours(competitor.time);
  playerStandingText->text = TrackStandingText(player.standing);
  competitorStandingText->text = TrackStandingText(competitor.standing);
  // The sprite is replaced but never put back, which works because each row is newly made from the
  // template and filled once. Only the player's missing time changes it; the opponent's does not.
  if (player.standing < 0) background->sprite = bgDnf;
}

DESCRIBE(ResortPlayerCompareTable) {
  FIELDS(divisionType, cupNameText, playerNameText, competitorNameText, playerStandingText,
         competitorStandingText, playerFlagSlot, competitorFlagSlot, rowContainerTransform, compareRow);
  HANDLERS(CloseTable);
}

void ResortPlayerCompareTable::SetData(const RankTableDataStruct& opponentData,
                                       std::span<const TrackData* const> trackData) {
  ShowCup(opponentData.id_user);
  // The name is upper-cased before it goes to Literal, so the change of case cannot touch anything
  // that Literal adds.
  playerNameText->text = RichText::Literal(Utf8::ToUpper(Profile::Username));
  playerFlagSlot->sprite = Nationalities::GetByCode(Profile::Country).nationalityFlag;
  competitorNameText->text = RichText::Literal(Utf8::ToUpper(opponentData.username));
  competitorFlagSlot->sprite = Nationalities::GetByCode(opponentData.country).nationalityFlag;
  GenerateCompareTableRows(opponentData.id_user, trackData);
}

void ResortPlayerCompareTable::ShowCup(int opponentId) {
  // The resort is null until its ranking has been cached. The cup's name still appears then, since
  // it does not depend on the cache, while the division stays empty and both standings read DNF.
  const ResortInfo* resort = ResortInfo::GetResortInfo();
  SetCurrentCupText(*cupNameText);
  SetDivisionText(*divisionType, resort ? resort->rarity : std::nullopt);
  ShowCupStanding(*playerStandingText, resort, Profile::Id);
  ShowCupStanding(*competitorStandingText, resort, opponentId);
}

void ResortPlayerCompareTable::GenerateCompareTableRows(int opponentId,
                                                        std::span<const TrackData* const> trackData) {
  // The table is reused for one opponent after another, so the rows of the last comparison must go
  // first.
  rowContainerTransform->DestroyChildren();
  int number = 0;
  for (const TrackData* track : trackData) {
    // Counted before the cache is checked, so that a skipped track keeps its number: if the second
    // of three tracks is not cached, the rows are numbered 1 and 3.
    ++number;
    const TrackInfo* info = TrackInfo::GetTrackInfo(track->trackId);
    if (!info) continue;
    // Someone missing from the track's table gets a default TrackResult, so the row still appears,
    // with DNF and "(-)" on that side.
    Instantiate<CompareTableRowDataFiller>(compareRow, rowContainerTransform)
        ->FillInfo(fmt::format("{} {}", number, track->trackName), track->trackType().trackTypeName,
                   ResultOfUser(info->allTrackTimes, Profile::Id),
                   ResultOfUser(info->allTrackTimes, opponentId));
  }
}

}  // namespace game
