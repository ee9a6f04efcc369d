#pragma once

// What nearly every file of the game needs of the engine.

#include "engine/async/waits.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/record.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class ScrollView;
class Slider;
class Text;
class TextField;
class Toggle;
}  // namespace engine

namespace game {
using namespace engine;
}  // namespace game
