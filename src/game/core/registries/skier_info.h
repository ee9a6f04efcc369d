#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/record.h"
#include "engine/render/sprite.h"
#include "game/core/card_specialist.h"

namespace game {

/// The name and look of a skier.
struct SkierInfo {
  int id = 0;
  CardSpecialist specialization = CardSpecialist::None;
  std::string skierName;  ///< A text key.
  engine::Sprite preplayImageLeft;
  engine::Sprite preplayImageRight;
  engine::Sprite cardImage;
  engine::Sprite skierAvatar;
  // The figure in a race: suit, helmet, and the two colours of skis and poles.
  engine::Color skierCombineseMaterial;
  engine::Color skierHelmetMaterial;
  engine::Color skierEquipMaterial1;
  engine::Color skierEquipMaterial2;
  RECORD(id, specialization, skierName, preplayImageLeft, preplayImageRight, cardImage, skierAvatar,
         skierCombineseMaterial, skierHelmetMaterial, skierEquipMaterial1, skierEquipMaterial2)

  std::string GetTranslatedName() const;
};

/// A body in a country's colours, to go under one of the opponents' heads.
struct NationalBodies {
  std::string tag;  ///< The country's code.
  engine::Sprite preplay;
  engine::Sprite card;
  RECORD(tag, preplay, card)
};

struct IDTaggedImage {
  int tag = 0;
  engine::Sprite image;
  RECORD(tag, image)
};

}  // namespace game
