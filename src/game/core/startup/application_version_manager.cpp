#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "game/core/game_config.h"
#include "game/prelude.h"

namespace game {

/// Writes the game's version into its object's text.
class ApplicationVersionManager : public Component {
  COMPONENT(ApplicationVersionManager, Component)
 public:
  void Start() override { label->text = "Version: " + Config().version; }

 private:
  Ref<Text> label;
};

DESCRIBE(ApplicationVersionManager) {
  FIELDS(label);
}

}  // namespace game
