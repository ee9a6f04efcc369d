#include "engine/audio/sound.h"

#include <map>

#include <SDL_audio.h>

#include "engine/data/assets.h"
#include "engine/data/node.h"

namespace engine {
namespace {

/// The effects last up to 4 s (the terrain loops) and some come at every gate or change of snow, so they stay
/// read and no race frame waits on a file. Music and ambience last 8 s and more, and each loops behind one
/// screen (the wind before the start and in the pause), so they are read again when next started instead.
constexpr size_t LONGEST_KEPT_SAMPLES = 6 * Sound::SAMPLE_RATE;

std::string PathOf(std::string_view name) {
  return fmt::format("sounds/{}.wav", name);
}

Sound::Samples DecodeWav(const std::string& file, std::string_view name) {
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE, &format, &bytes,
                 &size);
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
  if (!bytes || format.format != AUDIO_S16SYS || format.channels != 1 || format.freq != Sound::SAMPLE_RATE) {
    throw std::runtime_error(fmt::format("The sound \"{}\" is damaged", name));
  }
  const auto* first = reinterpret_cast<const int16_t*>(bytes);
  return {first, first + size / sizeof(int16_t)};
}

}  // namespace

struct Sound::Data {
  std::string name;
  std::shared_ptr<const AssetSource> source;
  /// Alive while anything holds them: a voice, or `kept`.
  std::weak_ptr<const Samples> samples;
  /// A short recording's samples, held between plays.
  std::shared_ptr<const Samples> kept;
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

std::shared_ptr<const Sound::Samples> Sound::LoadSamples() const {
  if (!data) return std::make_shared<const Samples>();
  if (auto samples = data->samples.lock()) return samples;
  const std::string file = data->source->Read(PathOf(data->name)).value_or("");
  auto samples = std::make_shared<const Samples>(DecodeWav(file, data->name));
  data->samples = samples;
  if (samples->size() <= LONGEST_KEPT_SAMPLES) data->kept = samples;
  return samples;
}

void Sound::UnloadSamples() const {
  if (data) data->kept.reset();
}

bool Sound::HasSamples() const {
  return data && !data->samples.expired();
}

}  // namespace engine
