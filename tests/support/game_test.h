#pragma once

#include <filesystem>

#include <unistd.h>

#include "engine/io/device.h"
#include "support/engine_test.h"

namespace game {

/// A running engine on a device whose data folder starts out empty.
class GameTest : public engine::EngineTest {
 protected:
  GameTest() { engine::Device::Configure({.dataFolder = dataFolder}); }
  ~GameTest() override { std::filesystem::remove_all(dataFolder); }

  const std::filesystem::path dataFolder = testing::TempDir() + fmt::format("quorvane_test_{}", getpid());
};

}  // namespace game
