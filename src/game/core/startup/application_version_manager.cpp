#include "engine/scene/describe.h"
#include "game/core/game_config.h"
#include "game/prelude.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {

/// Writes the game's version into its object's text.
class ApplicationVersionManager : public Component {
  COMPONENT(ApplicationVersionManager, Component)
 public:
  // With a default of its own, since a start in a language whose texts are not stored yet shows the line
  // before they come.
  void Start() override {
    label->TranslateTextField(
        [] { return Translate("AppVersion", {{"%s", Config().version}}, {}, "Version: %s"); });
  }

 private:
  Ref<LocalizedTextMesh> label;
};

DESCRIBE(ApplicationVersionManager) {
  FIELDS(label);
}

}  // namespace game
