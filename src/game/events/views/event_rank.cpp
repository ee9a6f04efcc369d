/*
 * Fills a row of an event's table: place, name, country, time and the gap to the best time.
 * SetRankData writes the content and SetSkin the look of the local player's or another's row, and
 * neither calls the other. Times come in as text and are parsed here, both for display and for the
 * gap.
 */
#include "game/events/views/event_rank.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/registries/game_data_holder.h"
#include "game/race/race_time.h"
#include "game/ui/text/nationalities.h"

namespace game {

DESCRIBE(EventRank) {
  FIELDS(positionText, playerName, time, diffTime, positionImage, flagImage, background, positionBackground,
         separator, defaultBackgroundSprite, playerBackgroundSprite, defaultPlaceBackgroundSprite,
         playerPlaceBackgroundSprite, defaultSeparatorSprite, playerSeparatorSprite, defaultTextMaterial,
         playerTextMaterial, defaultFontColor, playerFontColor, animator);
}

void ShowEventPlace(int position, Image& medal, Text& number) {
  constexpr int MEDALS = 3;
  // A position of 0 or less gets no medal and is printed as a number.
  const bool hasMedal = position >= 1 && position <= MEDALS;
  medal.SetActive(hasMedal);
  if (hasMedal) medal.sprite = GameDataHolder::GetRankMedal(position);
  number.text = hasMedal ? "" : std::to_string(position);
}

std::string EventRank::ConvertDBTime(std::string_view time) {
  const std::optional<double> seconds = RaceTime::Parse(time);
  if (!seconds) return "N/A";
  return *seconds > 0 ? RaceTime::Display(*seconds) : "dns";
}

std::string EventRank::TimeGap(double seconds, double bestSeconds) {
  return "+" + RaceTime::Trimmed(seconds - bestSeconds, 2, RaceTime::Halves::ToEven);
}

void EventRank::SetRankData(const EventPlayer& data, int position, const std::string& bestTime) {
  // The name is put in upper case before RichText::Literal, so the result of that call enters the
  // markup unchanged.
  playerName->text = fmt::format("{} <size=60%>({})<size=100%>", RichText::Literal(Utf8::ToUpper(data.name)),
                                 RichText::Literal(data.country));
  time->text = ConvertDBTime(data.finalTime);
  flagImage->sprite = Nationalities::GetByCode(data.country).nationalityFlag;
  ShowEventPlace(position, *positionImage, *positionText);
  // Reads the active state that ShowEventPlace has just set, so it must come after it. The plate
  // is drawn only behind a number, not behind a medal.
  positionBackground->SetEnabled(!positionImage->Owner().IsActive());

  const std::optional<double> own = RaceTime::Parse(data.finalTime), best = RaceTime::Parse(bestTime);
  // An empty optional compares as not greater than 0, so a time that cannot be parsed gives no
  // gap, and neither does a time of zero. The leader has none either, nor has anyone when the best
  // time cannot be parsed.
  diffTime->text = own > 0 && best && position > 1 ? TimeGap(*own, *best) : "";
}

void EventRank::SetSkin(bool isLocalPlayer) {
  background->sprite = isLocalPlayer ? playerBackgroundSprite : defaultBackgroundSprite;
  positionBackground->sprite = isLocalPlayer ? playerPlaceBackgroundSprite : defaultPlaceBackgroundSprite;
  (isLocalPlayer ? playerTextMaterial : defaultTextMaterial).ApplyTo(*playerName);
  playerName->color = isLocalPlayer ? playerFontColor : defaultFontColor;
  separator->sprite = isLocalPlayer ? playerSeparatorSprite : defaultSeparatorSprite;
}

void EventRank::PlayScale() {
  animator->SetTrigger("DoScale");
}

}  // namespace game
