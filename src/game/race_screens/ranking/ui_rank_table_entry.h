#pragma once

#include "engine/render/sprite.h"
#include "game/prelude.h"
#include "game/ui/text/font_material.h"

namespace game {

struct RankTableDataStruct;

/// "00:01:05.23" as "01:05.23". Any other text loses what would be its hours, unless it is too short to hold
/// them.
std::string TimeWithoutHours(const std::string& time);

/// One row of a leaderboard. See the template Ranking/Entry.
class UIRankTableEntry : public Component {
  COMPONENT(UIRankTableEntry, Component)

 public:
  /// A simple table's rows are lower and name no country. The row slides in `animationDelay` seconds after it
  /// is next enabled, which for a hidden row is now, or with a negative delay is simply there.
  void InitializeEntry(const RankTableDataStruct& data, bool simpleTable, float animationDelay);
  void ResetEntry() { SetActive(false); }
  void OnEnable() override { PlayAnimation(); }

  Ref<Button> button;

 private:
  /// Without a delay the animator is off, and the row is simply there.
  void PlayAnimation();
  /// The player's own row is drawn in its own colours.
  void ShowSkin(bool isPlayer);
  void ShowPlace(std::optional<int> position);

  Ref<Image> background, placeMedal, placeBackground, nationalityImage, separator;
  Ref<Text> placeText, nameText, timeText;
  Sprite defaultSeparatorSprite, playerSeparatorSprite;
  Sprite defaultBackgroundSprite, playerBackgroundSprite;
  Sprite defaultPlaceBackgroundSprite, playerPlaceBackgroundSprite;
  FontMaterial defaultTextMaterial, playerTextMaterial;
  Color defaultFontColor, playerFontColor;
  Ref<Animator> animator;
  float savedAnimationDelay = -1;
};

}  // namespace game
