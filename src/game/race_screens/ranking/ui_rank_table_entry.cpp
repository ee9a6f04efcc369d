/*
 * Draws one row of a leaderboard and times its entrance. InitializeEntry stores the delay before
 * it activates the row, because activation leads through OnEnable to PlayAnimation, which reads
 * that delay. It then fills in the skin, name, flag, time and place, and for a full table also the
 * height and the country.
 */
#include "game/race_screens/ranking/ui_rank_table_entry.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/game_data_holder.h"
#include "game/race/race_time.h"
#include "game/race_screens/ranking/ranking_api.h"
#include "game/ui/text/nationalities.h"

namespace game {
namespace {

constexpr int PLACES_WITH_MEDALS = 3;
constexpr float FULL_ROW_HEIGHT = 90;
/// Seconds for which the entry animation waits before it moves; a shorter delay starts part of the way in.
constexpr float LONGEST_DELAY = 3;

}  // namespace

std::string TimeWithoutHours(const std::string& time) {
  if (auto shown = RaceTime::Display(time, RaceTime::Form::Table)) return *std::move(shown);
  // Reached when Display yields no text. The first three characters are dropped unless there is
  // nothing beyond them, so "DNF" passes through whole.
  constexpr size_t HOURS_LENGTH = std::string_view("hh:").size();
  return time.size() > HOURS_LENGTH ? time.substr(HOURS_LENGTH) : time;
}

DESCRIBE(UIRankTableEntry) {
  FIELDS(background, placeMedal, placeBackground, nationalityImage, placeText, nameText, timeText, separator,
         defaultSeparatorSprite, playerSeparatorSprite, defaultBackgroundSprite, playerBackgroundSprite,
         defaultPlaceBackgroundSprite, playerPlaceBackgroundSprite, defaultTextMaterial, playerTextMaterial,
         defaultFontColor, playerFontColor, button, animator);
}

void UIRankTableEntry::InitializeEntry(const RankTableDataStruct& data, bool simpleTable,
                                       float animationDelay) {
  savedAnimationDelay = animationDelay;
  SetActive(true);
  ShowSkin(data.id_user == Profile::Id);
  nameText->text = data.username.empty() ? "???" : RichText::Literal(Utf8::ToUpper(data.username));
  nationalityImage->sprite = Nationalities::GetByCode(data.country).nationalityFlag;
  timeText->text = TimeWithoutHours(data.finalTime);
  ShowPlace(data.position);
  // A simple row keeps the height it already has; only a full one is resized.
  if (simpleTable) return;
  Owner().rect.sizeDelta.y = FULL_ROW_HEIGHT;
  // Name and country go through Literal separately, because the size tags between them must still
  // work as markup.
  nameText->text += fmt::format(" <size=60%>({})<size=100%>", RichText::Literal(data.country));
}

void UIRankTableEntry::ShowSkin(bool isPlayer) {
  // Both cases set every part of the skin, so a row that is filled again for someone else keeps
  // nothing of the former look.
  background->sprite = isPlayer ? playerBackgroundSprite : defaultBackgroundSprite;
  placeBackground->sprite = isPlayer ? playerPlaceBackgroundSprite : defaultPlaceBackgroundSprite;
  separator->sprite = isPlayer ? playerSeparatorSprite : defaultSeparatorSprite;
  (isPlayer ? playerTextMaterial : defaultTextMaterial).ApplyTo(*nameText);
  nameText->color = isPlayer ? playerFontColor : defaultFontColor;
}

void UIRankTableEntry::ShowPlace(std::optional<int> position) {
  const bool hasMedal = position >= 1 && position <= PLACES_WITH_MEDALS;
  placeBackground->SetEnabled(!hasMedal);
  placeMedal->SetActive(hasMedal);
  placeText->SetActive(!hasMedal);
  if (hasMedal) placeMedal->sprite = GameDataHolder::GetRankMedal(*position);
  placeText->text = position ? std::to_string(*position) : "??";
}

void UIRankTableEntry::PlayAnimation() {
  // A negative delay means no entrance. The animator is switched off in that case, so that it does
  // not move the row.
  const bool animated = savedAnimationDelay >= 0 && Owner().IsActiveInHierarchy();
  animator->SetEnabled(animated);
  if (!animated) return;
  // The wait is part of the animation, so a shorter delay means starting further in: a delay of
  // 0.3 starts at 2.7 seconds and leaves 0.3 to wait. Delays above 3 are treated as 3, which keeps
  // the start from going negative.
  animator->Play("TableEntryAnimation", LONGEST_DELAY - std::min(savedAnimationDelay, LONGEST_DELAY));
}

}  // namespace game
