#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct Node;

/// A recording. Copies share it, and its samples are read only when it is heard. A short one keeps them from
/// then on; a long one is read a block at a time while something plays it.
class Sound {
 public:
  static constexpr int SAMPLE_RATE = 44100;
  /// Mono, at `SAMPLE_RATE`.
  using Samples = std::vector<int16_t>;
  /// A long recording is read this many samples at a time.
  static constexpr size_t BLOCK = 2 * SAMPLE_RATE;

  /// No sound.
  Sound() = default;

  /// `Load("fanfare")` is sounds/fanfare.wav. Throws when there is no such sound.
  static Sound Load(std::string_view name);
  static Sound FromNode(const Node& node);

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Sound&) const = default;

  std::string_view Name() const;

  /// How many samples it has. Reads its header if need be; throws when the file is damaged.
  size_t Length() const;
  /// Whether it is long enough to be played a block at a time rather than read whole.
  bool Streams() const;

  /// Reads them all if need be. Throws when the file is damaged.
  std::shared_ptr<const Samples> LoadSamples() const;
  /// The samples of block `index`, from `index * BLOCK` on; the last block may be shorter. Read if need be;
  /// throws when the file is damaged.
  std::shared_ptr<const Samples> LoadBlock(size_t index) const;
  /// Frees a short recording's samples too, once nothing plays them. They are read again when next needed.
  void UnloadSamples() const;
  /// How many of its samples are in memory: kept, or held by what plays them.
  size_t SamplesHeld() const;

 private:
  struct Data;

  std::shared_ptr<Data> data;
};

}  // namespace engine
