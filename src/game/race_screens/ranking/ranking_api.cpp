/*
 * Words the place of a multiplayer opponent and asks the server for a resort's rankings.
 * GetResortRankingAsync sends the rankings, the next opponents and the player's best times as
 * three sections of one query, then reads each list back by its section's name, so a name changed
 * in the query must change in the reading too.
 */
#include "game/race_screens/ranking/ranking_api.h"

#include "game/core/game_manager.h"
#include "game/events/event_records.h"
#include "game/server/server_api.h"
#include "game/ui/text/localisator.h"

namespace game {

std::string MultiplayerOpponent::GetChallengeText() const {
  const std::shared_ptr<EventDetail>& event = DataHolder::currentEvent.detailData;
  const bool isEvent = event && GameManager::Instance()->gameMode == GameMode::Event;
  // An event's place is held between 1 and the number of its players: among 8 players, 12 shows as
  // 8 and 0 as 1. The lower bound is applied last, so an event with an empty player list still
  // shows 1.
  const int shown =
      isEvent ? std::max(std::min(position, static_cast<int>(event->players.size())), 1) : position;
  return fmt::format("{}{} {}", Translate("YourPosition"), Translate("Colon"), shown);
}

Task<std::optional<MpResortData>> ServerApi::GetResortRankingAsync(int resortId) {
  const Arguments resort{User(), {"id_resort", resortId}, Token()};
  const QuerySubSection table{"table", {}, {"id_user", "username", "position", "country", "finalTime"}};
  const QuerySubSection ranking{
      "ranking", resort, {"start", "end", "id_track", "id_rarity", "novice", table}};
  const QuerySubSection opponents{"resortTracksOpponentQuery",
                                  resort,
                                  {"id_track", "position", "name", "country", "finalTime", "splitTime",
                                   "ghost", "id_card", "id_skill_1", "id_skill_2", "id_skill_3"}};
  const QuerySubSection times{"user_track_time", resort, {"id_track", "finalTime"}};

  const GraphQLResponse response = co_await MakeRequestAsync(CreateMultiquery({ranking, opponents, times}));
  if (!Check(response)) co_return std::nullopt;
  co_return MpResortData{ReadList<RankingData>(response, "ranking"),
                         ReadList<UserTrackTimeData>(response, "user_track_time"),
                         ReadList<MultiplayerOpponent>(response, "resortTracksOpponentQuery")};
}

}  // namespace game
