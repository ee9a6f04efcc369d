#include "engine/audio/sound.h"

#include <bit>
#include <cstring>
#include <map>

#include "engine/data/assets.h"
#include "engine/data/node.h"

namespace engine {
namespace {

/// The effects last up to 4 s (the terrain loops) and some come at every gate or change of snow, so they stay
/// read and no race frame waits on a file. Music and ambience last 8 s and more, and each loops behind one
/// screen (the wind before the start and in the pause), so they are read a block at a time as they play.
constexpr size_t LONGEST_KEPT_SAMPLES = 6 * Sound::SAMPLE_RATE;

/// Enough of a file's start for the chunks that come before its samples.
constexpr size_t HEADER_BYTES = 4096;
constexpr size_t SAMPLE_BYTES = sizeof(int16_t);

static_assert(std::endian::native == std::endian::little, "samples are copied as the file stores them");

std::string PathOf(std::string_view name) {
  return fmt::format("sounds/{}.wav", name);
}

std::runtime_error Damaged(std::string_view name) {
  return std::runtime_error(fmt::format("The sound \"{}\" is damaged", name));
}

/// Where a file's samples lie.
struct WavLayout {
  size_t offset = 0, length = 0;
};

uint32_t LittleEndian(std::string_view bytes) {
  uint32_t value = 0;
  for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

/// Reads the chunks up to the samples, which must be mono, 16-bit and at `SAMPLE_RATE`.
WavLayout ParseWav(std::string_view start, std::string_view name) {
  if (start.size() < 12 || start.substr(0, 4) != "RIFF" || start.substr(8, 4) != "WAVE") throw Damaged(name);
  bool known = false;
  for (size_t at = 12; at + 8 <= start.size();) {
    const std::string_view id = start.substr(at, 4);
    const size_t size = LittleEndian(start.substr(at + 4, 4));
    at += 8;
    if (id == "data") {
      if (!known) break;
      return {at, size / SAMPLE_BYTES};
    }
    if (id == "fmt ") {
      const std::string_view format = start.substr(at, 16);
      known = format.size() == 16 && LittleEndian(format.substr(0, 2)) == 1 &&
              LittleEndian(format.substr(2, 2)) == 1 &&
              LittleEndian(format.substr(4, 4)) == Sound::SAMPLE_RATE &&
              LittleEndian(format.substr(14, 2)) == 8 * SAMPLE_BYTES;
      if (!known) break;
    }
    // Chunks are padded to an even size.
    at += size + size % 2;
  }
  throw Damaged(name);
}

std::shared_ptr<const Sound::Samples> ToSamples(std::string_view bytes) {
  Sound::Samples samples(bytes.size() / SAMPLE_BYTES);
  // No samples have no storage, and copying to none is undefined even when it copies nothing.
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * SAMPLE_BYTES);
  return std::make_shared<const Sound::Samples>(std::move(samples));
}

}  // namespace

struct Sound::Data {
  std::string name;
  std::shared_ptr<const AssetSource> source;
  std::optional<WavLayout> layout;
  /// Alive while anything holds them: a voice, or `kept`.
  std::weak_ptr<const Samples> samples;
  /// A short recording's samples, held between plays.
  std::shared_ptr<const Samples> kept;
  /// A long recording's blocks, alive while what plays it holds them.
  std::map<size_t, std::weak_ptr<const Samples>> blocks;
};

Sound Sound::Load(std::string_view name) {
  static std::map<std::string, std::weak_ptr<Data>> loaded;
  std::weak_ptr<Data>& entry = loaded[std::string(name)];
  Sound sound;
  sound.data = entry.lock();
  if (sound) return sound;

  auto source = Assets::SourceOf(PathOf(name));
  if (!source) throw std::runtime_error(fmt::format("There is no sound \"{}\"", name));
  entry = sound.data = std::make_shared<Data>(Data{std::string(name), std::move(source)});
  return sound;
}

Sound Sound::FromNode(const Node& node) {
  const std::string& name = node.Text();
  if (name.empty()) return {};
  if (!Assets::Exists(PathOf(name))) node.Fail(fmt::format("there is no sound \"{}\"", name));
  return Load(name);
}

std::string_view Sound::Name() const {
  return data ? data->name : std::string_view();
}

size_t Sound::Length() const {
  if (!data) return 0;
  if (!data->layout) {
    data->layout =
        ParseWav(data->source->ReadPart(PathOf(data->name), 0, HEADER_BYTES).value_or(""), data->name);
  }
  return data->layout->length;
}

bool Sound::Streams() const {
  return Length() > LONGEST_KEPT_SAMPLES;
}

std::shared_ptr<const Sound::Samples> Sound::LoadSamples() const {
  if (!data) return std::make_shared<const Samples>();
  if (auto samples = data->samples.lock()) return samples;
  const std::string file = data->source->Read(PathOf(data->name)).value_or("");
  data->layout = ParseWav(file, data->name);
  const size_t bytes = data->layout->length * SAMPLE_BYTES;
  if (data->layout->offset + bytes > file.size()) throw Damaged(data->name);
  auto samples = ToSamples(std::string_view(file).substr(data->layout->offset, bytes));
  data->samples = samples;
  if (samples->size() <= LONGEST_KEPT_SAMPLES) data->kept = samples;
  return samples;
}

std::shared_ptr<const Sound::Samples> Sound::LoadBlock(size_t index) const {
  if (!data) return std::make_shared<const Samples>();
  const size_t first = std::min(index * BLOCK, Length());
  std::erase_if(data->blocks, [](const auto& entry) { return entry.second.expired(); });
  if (auto block = data->blocks[index].lock()) return block;
  const size_t bytes = std::min(BLOCK, data->layout->length - first) * SAMPLE_BYTES;
  const std::optional<std::string> read =
      data->source->ReadPart(PathOf(data->name), data->layout->offset + first * SAMPLE_BYTES, bytes);
  if (!read || read->size() != bytes) throw Damaged(data->name);
  auto block = ToSamples(*read);
  data->blocks[index] = block;
  return block;
}

void Sound::UnloadSamples() const {
  if (data) data->kept.reset();
}

size_t Sound::SamplesHeld() const {
  if (!data) return 0;
  size_t held = 0;
  if (const auto samples = data->samples.lock()) held += samples->size();
  for (const auto& [index, block] : data->blocks) {
    if (const auto samples = block.lock()) held += samples->size();
  }
  return held;
}

}  // namespace engine
