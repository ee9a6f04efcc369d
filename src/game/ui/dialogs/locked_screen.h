#pragma once

#include "game/prelude.h"

namespace game {

/// Stands in for a feature that the player's level does not open yet, and names the rank that will.
class LockedScreen : public Component {
  COMPONENT(LockedScreen, Component)

 public:
  void OnEnable() override;

 private:
  void ShowClubAdvantages();

  Ref<Text> description;
  /// A key of `DataHolder::unlockElements`.
  std::string elemntToUnlock;
  /// Of a text with "%s" where the rank's badge goes.
  std::string translationKey;
};

}  // namespace game
