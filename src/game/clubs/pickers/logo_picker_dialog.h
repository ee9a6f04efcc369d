#pragma once

#include "game/clubs/pickers/picker_dialog.h"

namespace game {

class LogoPickerDialog : public PickerDialog {
  COMPONENT(LogoPickerDialog, PickerDialog)
 public:
  /// Gives the id that is chosen when the dialog closes. Logo 0 is never offered.
  static Task<int> Show(int selectedLogoId);

 private:
  Task<int> Pick(int logoId);

  int selectedLogoId = 0;
};

}  // namespace game
