/*
 * Fills one row of a club list and opens the club's sheet when it is tapped. SetClubData comes
 * first: it keeps a copy of the club, which ShowCardsGiven and the tap read later. The same code
 * serves ranked and plain rows, so parts that only some rows have are tested before use.
 */
#include "game/clubs/search/club_item.h"

#include "engine/scene/describe.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/clubs/club_logos.h"
#include "game/clubs/form/club_type.h"
#include "game/clubs/info/club_info_modal.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/nationalities.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/text/tmp_icons.h"

namespace game {
namespace {

constexpr size_t PODIUM_PLACES = 3;

}  // namespace

DESCRIBE(ClubItem) {
  FIELDS(isRanked, backgroundImage, logoImage, nationalityImage, backgroundSprites, clubName, membersCount,
         activityAmount, clubType);
  OPTIONAL_FIELDS(highlightedBackground, placeTxt, cardsGiven, cardsGivenAmount);
  HANDLERS(OnClubItemClicked);
}

void ClubItem::SetClubData(int place, int ownClubId, const ClubInfoData& data) {
  clubData = data;
  playersClubId = ownClubId;
  SetBackgroundImage(place);
  if (highlightedBackground) highlightedBackground->SetActive(isRanked && ownClubId == data.id_club);
  if (placeTxt) placeTxt->text = std::to_string(place + 1);
  logoImage->sprite = ClubLogos::GetByIdx(data.id_logo);
  clubName->text = RichText::Literal(data.name);
  // An unknown type leaves the label as it was.
  if (const ClubType* type = ClubType::Find(data.input_type))
    clubType->TranslateTextField(type->viewTranslateId, true);
  membersCount->text = fmt::format("{}/{}{}", data.num_players, data.max_players, TmpIcons::club);
  nationalityImage->sprite = Nationalities::GetByCode(data.country).nationalityFlag;
  activityAmount->text =
      NumberFormatter::SeparateThousands(data.activity_last_7days.value_or(0)) + TmpIcons::star;
}

// Does nothing on a row without the cards part. A row that has it needs cardsGivenAmount too,
// which is not tested.
void ClubItem::ShowCardsGiven() {
  if (!cardsGiven) return;
  activityAmount->Owner().SetActive(false);
  cardsGiven->SetActive(true);
  cardsGivenAmount->text = NumberFormatter::SeparateThousands(clubData.donated_cards_last_7days.value_or(0));
}

// Places that have a sprite of their own use it, and later ones alternate. With five sprites on a
// ranked row, places 0 to 4 take pictures 0 to 4, place 5 gives (5 - 1) % 2 + 3 = 3 and place 6
// gives 4. A plain row with two sprites gives place 2 picture 0. If the result is still out of
// range, the image stays unchanged.
void ClubItem::SetBackgroundImage(size_t place) {
  const size_t alternating = isRanked ? (place - 1) % 2 + PODIUM_PLACES : place % 2;
  const size_t picture = place < backgroundSprites.size() ? place : alternating;
  if (picture < backgroundSprites.size()) backgroundImage->sprite = backgroundSprites[picture];
}

void ClubItem::OnClubItemClicked() {
  ClubInfoModal::Show(playersClubId, clubData);
}

}  // namespace game
