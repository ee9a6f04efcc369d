/*
 * Fills one row of the cup table from a ranking record and the place that the table counted.
 */
#include "game/race_screens/season/table_entry.h"

#include "engine/scene/describe.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/registries/game_data_holder.h"
#include "game/race_screens/ranking/standings.h"
#include "game/ui/text/nationalities.h"
#include "game/ui/text/number_formatter.h"

namespace game {
namespace {

/// The score of a player who has none.
constexpr int NO_SCORE = 10000;

}  // namespace

DESCRIBE(TableEntry) {
  FIELDS(button, medal, flag, position, playerName, nationalityShort, rowTime);
}

void TableEntry::Show(const RankTableDataStruct& data, int place) {
  const bool hasMedal = place <= PODIUM_PLACES;
  // Medal and number exclude each other: place 3 shows a medal, place 4 its number.
  medal->SetActive(hasMedal);
  position->SetActive(!hasMedal);
  if (hasMedal) medal->sprite = GameDataHolder::GetRankMedal(place);
  position->text = std::to_string(place);

  // Names come from players, so they are written as literal text and not read as markup.
  playerName->text = RichText::Literal(data.username);
  nationalityShort->text = fmt::format("({})", RichText::Literal(data.country));
  flag->sprite = Nationalities::GetByCode(data.country).nationalityFlag;
  // The record's position holds the score here, not the place. A missing score and one of exactly
  // 10000 both show as DNF.
  const int points = data.position.value_or(NO_SCORE);
  rowTime->text = points == NO_SCORE ? DNF : NumberFormatter::SeparateThousands(points);
}

}  // namespace game
