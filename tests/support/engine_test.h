#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/template.h"

namespace engine {

/// A running engine with no window. The test fails on any logged error that it does not take.
class EngineTest : public testing::Test {
 protected:
  static constexpr float FRAME = 1.f / 60;

  ~EngineTest() override { EXPECT_THAT(errors, testing::IsEmpty()); }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.Frame(FRAME);
  }
  void Seconds(float seconds) { Frames(RoundToInt(seconds / FRAME)); }

  /// Instantiates a template written in the test.
  static Ref<Object> Make(const std::string& yaml) {
    return Instantiate(Template::FromNode(Node::Parse(yaml, "test.yaml")));
  }

  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

 private:
  std::vector<std::string> errors;
  Log::Subscription errorWatch{[this](LogType type, std::string_view message) {
    if (type != LogType::Log && type != LogType::Warning) errors.emplace_back(message);
  }};
  Engine engine;
};

}  // namespace engine
