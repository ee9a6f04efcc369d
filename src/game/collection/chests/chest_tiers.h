#pragma once

#include <string>

#include "game/core/definitions/economy_definitions.h"
#include "game/prelude.h"

namespace game {

/// The tutorial's chest has a picture of its own, but the name and colours of the first tier.
inline constexpr int TUTORIAL_CHEST_TIER = 100;

/// All zero for a tier that the server has no row for.
DefinitionLootboxChests ChestDefinition(int tier);

/// Translated.
std::string ChestName(int tier);
/// An unknown tier leaves the picture as it is.
void ShowChestPicture(Image& image, int tier);
/// Gives a label the gradient of a card or chest tier.
void ColorByTier(Text& label, int tier);

}  // namespace game
