/*
 * Holds what the ranking screens share: finding a user's row, writing the labels of cup and
 * division, and scrolling to a row. ResultOfUser and PlaceInCup both build on IndexOfUser and turn
 * a missing user into a default result or nothing, so their callers need not search first.
 */
#include "game/race_screens/ranking/standings.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/registries/game_data_holder.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {

std::optional<int> IndexOfUser(const RankTable& table, int userId) {
  const auto row = std::ranges::find(table, userId, &RankTableDataStruct::id_user);
  if (row == table.end()) return std::nullopt;
  return static_cast<int>(row - table.begin());
}

TrackResult ResultOfUser(const RankTable& trackTimes, int userId) {
  const std::optional<int> index = IndexOfUser(trackTimes, userId);
  if (!index) return {};
  return {trackTimes[*index].finalTime, trackTimes[*index].position.value_or(0)};
}

std::optional<int> PlaceInCup(const RankTable& cup, int userId) {
  const std::optional<int> index = IndexOfUser(cup, userId);
  if (!index || !cup[*index].position) return std::nullopt;
  // In a cup's table position holds the score, so the place is taken from the row: row 3 is place
  // 4. This relies on the server sending the rows in order of rank.
  return *index + 1;
}

std::string CupName(int resortId) {
  const Resort* resort = GameDataHolder::GetResort(resortId);
  return resort ? Translate("CupName", {{"%s", resort->resortName}}) : "";
}

void SetCurrentCupText(Text& label) {
  // The resort's id is read now and captured, so the function names this same resort whenever it
  // runs.
  ShowTranslated(label, [resortId = GameManager::Instance()->CurrentResortID] { return CupName(resortId); });
}

void SetDivisionText(Text& label, std::optional<int> divisionId) {
  const Division* division = divisionId ? GameDataHolder::GetDivision(*divisionId) : nullptr;
  if (division)
    ShowTranslated(label, division->translateId);
  else
    label.text = "";
  if (division) label.color = division->cupHeaderColor;
}

void CentreRow(ScrollView& list, const Object& row) {
  // Scrolling to the top first makes the distance below count from offset 0. A row 300 below the
  // middle then needs an offset of 300, cut to 250 if the list scrolls no further; one above the
  // middle gives a negative distance and stays at 0.
  list.ScrollToTop();
  const float belowMiddle = list.Viewport().WorldRect().Center().y - row.WorldRect().Center().y;
  list.SetOffset({0, std::max(std::min(belowMiddle, list.Range().y), 0.f)});
}

}  // namespace game
