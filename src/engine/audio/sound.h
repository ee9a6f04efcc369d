#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct Node;

/// A recording. Copies share it, and its samples are read only when it is heard. A short one keeps them from
/// then on; a long one keeps them only while something plays it.
class Sound {
 public:
  static constexpr int SAMPLE_RATE = 44100;
  /// Mono, at `SAMPLE_RATE`.
  using Samples = std::vector<int16_t>;

  /// No sound.
  Sound() = default;

  /// `Load("fanfare")` is sounds/fanfare.wav. Throws when there is no such sound.
  static Sound Load(std::string_view name);
  static Sound FromNode(const Node& node);

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Sound&) const = default;

  std::string_view Name() const;

  /// Reads them if need be. Throws when the file is damaged.
  std::shared_ptr<const Samples> LoadSamples() const;
  /// Frees a short recording's samples too, once nothing plays them. They are read again when next needed.
  void UnloadSamples() const;
  /// Whether the samples are in memory: kept, or held by what plays them.
  bool HasSamples() const;

 private:
  struct Data;

  std::shared_ptr<Data> data;
};

}  // namespace engine
