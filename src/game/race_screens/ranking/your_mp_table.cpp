/*
 * Fills the panel of the player's own results when it is enabled: first the header from the
 * current resort's ranking, then a row per track. The tracks come from the big rank table when
 * that reference is set and otherwise from the track slider, so one of the two must be there.
 * Nothing is requested from the server here: whatever has not been loaded shows as an empty place
 * or a default result.
 */
#include "game/race_screens/ranking/your_mp_table.h"

#include "engine/scene/describe.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/track_holder.h"
#include "game/menu/tracks/ui_tracks_slider.h"
#include "game/race_screens/ranking/resort_info.h"
#include "game/race_screens/ranking/ui_rank_table_entry.h"
#include "game/race_screens/ranking/ui_singleplayer_big_rank_table.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/nationalities.h"

namespace game {

DESCRIBE(YourTableMPEntry) {
  FIELDS(trackNumber, trackName, trackType, trackTime, playerPosition, BG, dnfBG);
}

void YourTableMPEntry::SetEntry(int number, const TrackData& track, const TrackResult& result) {
  const bool finished = result.time != DNF;
  trackNumber->text = std::to_string(number);
  trackName->text = track.trackName;
  trackType->text = track.trackType().trackTypeName;
  trackTime->text = TimeWithoutHours(result.time);
  playerPosition->text = finished ? fmt::format("{}.", result.standing) : "";
  // Nothing here puts the first sprite back, so a row is to be filled just once; FillTable makes
  // new ones for that reason.
  if (!finished) BG->sprite = dnfBG;
}

DESCRIBE(YourMPTable) {
  FIELDS(cupName, divisionName, playerName, position, countryFlag, entryContainer, passedTableEntry);
  OPTIONAL_FIELDS(uISingleplayerBigRankTable, trackSlider);
  HANDLERS(CloseTable);
}

void YourMPTable::OnEnable() {
  FillHeader();
  FillTable(uISingleplayerBigRankTable ? uISingleplayerBigRankTable->GetTrackData()
                                       : trackSlider->GetAllTrackData());
}

void YourMPTable::FillHeader() {
  const ResortInfo* resort = ResortInfo::GetResortInfo();
  // There is no place while the resort's ranking is absent or when the player is not in it, and
  // the text is then emptied.
  const std::optional<int> place = resort ? PlaceInCup(resort->allOverallTimes, Profile::Id) : std::nullopt;
  if (place)
    ShowTranslated(*position, [place = *place] {
      return fmt::format("{}:<size=150%> {}", Translate("YourPosition"), place);
    });
  else
    position->text = "";
  SetCurrentCupText(*cupName);
  SetDivisionText(*divisionName, resort ? resort->rarity : std::nullopt);
  playerName->text = RichText::Literal(Profile::Username);
  countryFlag->sprite = Nationalities::GetByCode(Profile::Country).nationalityFlag;
}

void YourMPTable::FillTable(const std::vector<const TrackData*>& tracks) {
  // OnEnable runs at each showing, so without this the rows would pile up.
  entryContainer->DestroyChildren();
  int number = 0;
  for (const TrackData* track : tracks) {
    const TrackInfo* info = TrackInfo::GetTrackInfo(track->trackId);
    Instantiate<YourTableMPEntry>(passedTableEntry, entryContainer)
        ->SetEntry(++number, *track, info ? ResultOfUser(info->allTrackTimes, Profile::Id) : TrackResult());
  }
}

}  // namespace game
