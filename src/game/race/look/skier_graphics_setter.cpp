/*
 * Maps a skier's materials to the named colours of the figure's palette.
 */
#include "game/race/look/skier_graphics_setter.h"

#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "game/core/registries/skier_info.h"

namespace game {

DESCRIBE(SkierGraphicsSetter) {
  FIELDS(figure);
}

void SkierGraphicsSetter::SetSkierGraphics(const SkierInfo& skier) {
  // The whole palette is replaced, so names not listed here are dropped. The second equipment
  // material serves both `gearTrim` and `trim`.
  figure->palette = {{"suit", skier.skierCombineseMaterial},
                     {"helmet", skier.skierHelmetMaterial},
                     {"gear", skier.skierEquipMaterial1},
                     {"gearTrim", skier.skierEquipMaterial2},
                     {"trim", skier.skierEquipMaterial2}};
}

}  // namespace game
