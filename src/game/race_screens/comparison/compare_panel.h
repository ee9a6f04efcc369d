#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class Card;
class PreplaySkillSlot;
struct Player;

/// One racer's column of the `ComparePanel`.
class CompareColumn : public Component {
  COMPONENT(CompareColumn, Component)

 public:
  /// Each attribute in which the racer is ahead of `rival` is highlighted.
  void Show(const Player& racer, const Player& rival);

 private:
  void ShowAttributes(const Player& racer, const Player& rival);
  void ShowSkills(const Player& racer);

  Ref<Card> card;
  Ref<Image> flag;
  Ref<Text> racerName, level;
  /// In the order of `Attributes`.
  std::vector<Ref<Text>> attributes;
  std::vector<Ref<PreplaySkillSlot>> skills;
  Ref<Object> noSkills;
  Color aheadColor;
};

/// Sets the cards, attributes and skills of a race's two racers side by side. Its template is
/// Race/ComparePanel: activate it to open it, and it deactivates itself once it is closed.
class ComparePanel : public Component {
  COMPONENT(ComparePanel, Component)

 public:
  void Init(const Player& winner, const Player& loser);
  void GoBack();

 private:
  Ref<Animator> animator;
  Ref<CompareColumn> racer1, racer2;
};

}  // namespace game
