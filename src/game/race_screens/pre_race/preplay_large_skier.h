#pragma once

#include <vector>

#include "game/collection/cards/card_data.h"
#include "game/prelude.h"

namespace game {

class PreplaySkill;
struct Opponent;
struct Player;

/// A racer on the pre-race screen: portrait, card, attributes and skill slots, and the short form of these
/// that the versus screen shows.
class PreplayLargeSkier : public Component {
  COMPONENT(PreplayLargeSkier, Component)

 public:
  enum class SkierType { regular, national };

  void OnEnable() override;

  void SetPlayer(const Player& player);
  void SetOpponent(const Opponent& opponent);
  /// Takes the upgrade arrow away until the next `SetPlayer`.
  void RemoveUpgradeCallback();

  /// The three slots, which stay hidden until the screen fills them.
  std::vector<Ref<PreplaySkill>> skills;
  /// The upgrade arrow was tapped.
  Event<> onUpgradeClick;

 private:
  void SetType(SkierType type);
  void SetCommonFields(const Player& racer);
  void ShowCard(const DefinitionCard& card);
  void OnSkierUpgradeClick() { onUpgradeClick.Raise(); }

  Ref<Image> skierImage, nationalSkierHead, nationalSkierBody;
  Ref<Object> skierUpgradeIndicator;
  Ref<Image> flag, skierSpecialization;
  Ref<Text> playerName, skierType, rarity, level, speed, acceleration, technique, stamina;
  Ref<Object> versusTable;
  Ref<Image> versusFlag, versusSkierSpecialization;
  Ref<Text> versusLevel, versusPlayerName, versusSkierType;
};

}  // namespace game
