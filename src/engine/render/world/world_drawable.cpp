/*
 * Keeps the list of drawables now in the world, in order of entry, and gives each drawable a
 * serial from 1 up; a flag in the drawable makes entering or leaving twice harmless.
 */
#include "engine/render/world/world_drawable.h"

#include "engine/scene/describe.h"

namespace engine {
namespace {

std::vector<WorldDrawable*> drawables;

}  // namespace

DESCRIBE(WorldComponent) {
  FIELDS(order);
}

uint64_t WorldDrawable::Next() {
  static uint64_t last = 0;
  return ++last;
}

const std::vector<WorldDrawable*>& WorldDrawable::All() {
  return drawables;
}

void WorldDrawable::EnterWorld() {
  if (!std::exchange(inWorld, true)) drawables.push_back(this);
}

void WorldDrawable::LeaveWorld() {
  if (std::exchange(inWorld, false)) std::erase(drawables, this);
}

}  // namespace engine
