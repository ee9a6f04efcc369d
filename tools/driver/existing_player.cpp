// The ways in which a `Driver` gets through start-up.

#include "driver/driver.h"
#include "engine/io/device.h"
#include "engine/scene/scene.h"
#include "game/core/data_holder.h"
#include "game/core/game_config.h"

namespace driver {

int Driver::StartAsPlayer(const local_server::PlayerSetup& setup) {
  const int user = CreatePlayer(Server(), engine::Device::UniqueIdentifier(), setup);
  // What the consent and the registration leave behind on the device.
  game::DataHolder::SetLastRunVersion(game::Config().version);
  game::DataHolder::SetSelectedLanguage(engine::Device::SystemLanguage());
  AwaitMenu();
  return user;
}

void Driver::AwaitMenu() {
  using engine::Scenes::Find;
  WaitUntil([] { return Find("NewMainMenu") && !Find("SplashScreen") && !Find("RestartScreen"); },
            "the menu");
}

}  // namespace driver
