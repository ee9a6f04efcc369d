#pragma once

#include "game/prelude.h"

namespace game {

class LocalizedTextMesh;

/// The text keys of a kind of club.
struct ClubType {
  /// The kinds that a player can choose.
  static constexpr std::array availableTypes{1};

  /// Null for an unknown kind.
  static const ClubType* Find(int type);

  std::string createTranslateId;
  std::string viewTranslateId;
};

/// Steps through the kinds of club that a player can choose. Its arrows are dimmed while they would lead
/// nowhere else.
class ClubTypeSelector : public Component {
  COMPONENT(ClubTypeSelector, Component)

 public:
  int SelectedType() const { return selectedType; }
  /// Also takes a kind that is not on offer, so that a club keeps it until the player chooses another.
  void SetSelectedType(int type);
  void ResetType() { SetSelectedType(ClubType::availableTypes.front()); }

 private:
  void OnLeftArrowClicked() { Step(-1); }
  void OnRightArrowClicked() { Step(1); }
  void Step(int direction);

  Ref<LocalizedTextMesh> selectedItemText;
  Ref<Button> less;
  Ref<Button> more;
  int selectedType = -1;
};

}  // namespace game
