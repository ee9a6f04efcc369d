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

 private:
  void SetBackgroundImage(size_t place);
  void OnClubItemClicked();

  /// A ranked row shows its place, and stands out if it is the player's club.
  bool isRanked = false;
  Ref<Image> backgroundImage, logoImage, nationalityImage;
  /// Two that alternate, after three for the podium if the row is ranked.
  std::vector<Sprite> backgroundSprites;
  Ref<Object> highlightedBackground;
  Ref<Text> placeTxt, clubName, membersCount, activityAmount;
  Ref<LocalizedTextMesh> clubType;
  ClubInfoData clubData;
  int playersClubId = 0;
};

}  // namespace game
