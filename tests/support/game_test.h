#pragma once

#include <filesystem>

#include "engine/io/device.h"
#include "engine/io/encoding.h"
#include "support/engine_test.h"

namespace game {

/// A running engine on a device whose data folder starts out empty.
class GameTest : public engine::EngineTest {
 protected:
  GameTest() { engine::Device::Configure({.dataFolder = folder / "data"}); }
  ~GameTest() override { std::filesystem::remove_all(folder); }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quorvane-" + engine::RandomToken());
};

}  // namespace game
