#pragma once

#include "engine/render/sprite.h"
#include "game/clubs/club_records.h"
#include "game/prelude.h"

namespace game {

class LocalizedTextMesh;

/// A club in a list. A tap opens its sheet.
class ClubItem : public Component {
  COMPONENT(ClubItem, Component)

 public:
  /// `place` counts from 0.
  void SetClubData(int place, int playersClubId, const ClubInfoData& data);
  /// Shows the cards given in the last week in place of the weekly points, for a ranking by them.
  void ShowCardsGiven();

 private:
  void SetBackgroundImage(size_t place);
  void OnClubItemClicked();

  /// A ranked row shows its place, and stands out if it is the player's club.
  bool isRanked = false;
  Ref<Image> backgroundImage, logoImage, nationalityImage;
  /// Two that alternate, after three for the podium if the row is ranked.
  std::vector<Sprite> backgroundSprites;
  Ref<Object> highlightedBackground, cardsGiven;
  Ref<Text> placeTxt, clubName, membersCount, activityAmount, cardsGivenAmount;
  Ref<LocalizedTextMesh> clubType;
  ClubInfoData clubData;
  int playersClubId = 0;
};

}  // namespace game
