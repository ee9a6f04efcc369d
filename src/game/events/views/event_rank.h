#pragma once

#include "engine/render/sprite.h"
#include "game/events/event_records.h"
#include "game/prelude.h"
#include "game/ui/text/font_material.h"

namespace game {

/// Shows a medal for the first three places, and the number for all others.
void ShowEventPlace(int position, Image& medal, Text& number);

/// A row of an event's table.
class EventRank : public Component {
  COMPONENT(EventRank, Component)

 public:
  /// "00:01:23.45" as "1:23.45"; "dns" for no time, and "N/A" for what is not one.
  static std::string ConvertDBTime(std::string_view time);
  /// "+1.55": how far a time is behind the best, to hundredths, with halves going to the even neighbour.
  static std::string TimeGap(double seconds, double bestSeconds);

  void SetRankData(const EventPlayer& data, int position, const std::string& bestTime);
  void SetSkin(bool isLocalPlayer);
  void PlayScale();

 private:
  Ref<Text> positionText, playerName, time, diffTime;
  Ref<Image> positionImage, flagImage, background, positionBackground, separator;
  Sprite defaultBackgroundSprite, playerBackgroundSprite;
  Sprite defaultPlaceBackgroundSprite, playerPlaceBackgroundSprite;
  Sprite defaultSeparatorSprite, playerSeparatorSprite;
  FontMaterial defaultTextMaterial, playerTextMaterial;
  Color defaultFontColor, playerFontColor;
  Ref<Animator> animator;
};

}  // namespace game
