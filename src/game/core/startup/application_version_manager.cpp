#include "engine/scene/describe.h"
#include "game/core/game_config.h"
#include "game/prelude.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {

/// Writes the game's version into its object's text.
class ApplicationVersionManager : public Component {
  COMPONENT(ApplicationVersionManager, Component)
 public:
  void Start() override { label->TranslateTextField("AppVersion", false, {{"%s", Config().version}}); }

 private:
  Ref<LocalizedTextMesh> label;
};

DESCRIBE(ApplicationVersionManager) {
  FIELDS(label);
}

}  // namespace game
