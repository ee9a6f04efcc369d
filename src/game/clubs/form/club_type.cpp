/*
 * Maps the kinds of club to their text keys and lets the player step through those on offer,
 * wrapping at the ends.
 */
#include "game/clubs/form/club_type.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {

const ClubType* ClubType::Find(int type) {
  static const std::map<int, ClubType> knownTypes{{1, {"ClubPrivacy1", "ClubTypeOpen"}},
                                                  {2, {"ClubPrivacy2", "ClubTypeClosed"}}};
  const auto known = knownTypes.find(type);
  return known == knownTypes.end() ? nullptr : &known->second;
}

DESCRIBE(ClubTypeSelector) {
  FIELDS(selectedItemText, less, more);
  HANDLERS(OnLeftArrowClicked, OnRightArrowClicked);
}

void ClubTypeSelector::SetSelectedType(int type) {
  selectedType = type;
  // An unknown kind is stored too, but the label keeps its previous text.
  if (const ClubType* known = ClubType::Find(type))
    selectedItemText->TranslateTextField(known->createTranslateId, true);
  const auto& types = ClubType::availableTypes;
  // With only kind 1 on offer, a club of kind 2 can still step to 1, after which both arrows go
  // dim.
  const bool canStep = types.size() > 1 || std::ranges::find(types, type) == types.end();
  less->interactable = canStep;
  more->interactable = canStep;
}

void ClubTypeSelector::Step(int direction) {
  const auto& types = ClubType::availableTypes;
  const auto place = std::ranges::find(types, selectedType) - types.begin();
  // Adding the size keeps a left step from place 0 from going negative. A kind not on offer has
  // place 1 in a list of one, and (1 - 1 + 1) % 1 leads to index 0.
  SetSelectedType(types[(place + direction + std::ssize(types)) % std::ssize(types)]);
}

}  // namespace game
