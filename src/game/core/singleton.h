#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "game/prelude.h"

namespace game {

/// The base of a component of which the loaded scenes hold exactly one.
template <class T>
class Singleton : public Component {
 public:
  /// Logs an error and is empty when there is none.
  static Ref<T> Instance() {
    static Ref<T> instance;
    if (!instance) instance = Scenes::FindFirst<T>();
    if (!instance) {
      Log::Error("An instance of {} is needed in the scene, but there is none.", TypeName(typeid(T)));
    }
    return instance;
  }
};

}  // namespace game
