#pragma once

#include "game/menu/shell/ui_menu_screen.h"

namespace game {

/// A section of the shop.
enum class HeaderType { None, Gems, Coins, Chest };

class UIShopScreen : public UIMenuScreen {
 public:
  /// The screen parameter that holds the `HeaderType` to scroll to.
  static constexpr const char* SCROLL_TO_HEADER = "scroll_to_header";

  /// Makes the next rebuild ignore the refresh period. Set by whatever changes what the shop would show.
  static inline bool forceRefresh = true;
};

}  // namespace game
