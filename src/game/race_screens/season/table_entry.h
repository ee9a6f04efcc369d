#pragma once

#include "game/prelude.h"

namespace game {

struct RankTableDataStruct;

/// The places that a medal stands for.
inline constexpr int PODIUM_PLACES = 3;

/// One player's row of the cup table.
class TableEntry : public Component {
  COMPONENT(TableEntry, Component)

 public:
  /// `place` counts from 1.
  void Show(const RankTableDataStruct& data, int place);

  Ref<Button> button;

 private:
  Ref<Image> medal, flag;
  Ref<Text> position, playerName, nationalityShort, rowTime;
};

}  // namespace game
