#pragma once

#include "engine/render/sprite.h"
#include "game/prelude.h"

namespace game {

/// A grid of pictures, of which one is chosen. There is no cancelling: closing keeps the current choice.
class PickerDialog : public Component {
  COMPONENT(PickerDialog, Component)
 public:
  void OnDestroy() override { CloseClick(); }

 protected:
  /// Returns the new item's object. Starting out `chosen` does not call `onChosen`.
  Ref<Object> AddItem(const Sprite& picture, bool chosen, std::function<void()> onChosen);
  /// Ends when the dialog is closed, or destroyed with its scene.
  Task<> WaitUntilClosed();

 private:
  void CloseClick();

  Ref<ScrollView> list;
  Template itemTemplate;

  Ref<Object> firstChoice;
  TaskSource<> closed;
};

}  // namespace game
