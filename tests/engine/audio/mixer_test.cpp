#include "engine/audio/mixer.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/speakers.h"
#include "engine/data/assets.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr int TENTH = Sound::SAMPLE_RATE / 10;

auto Steady(int length) {
  return std::make_shared<const Sound::Samples>(length, int16_t{16384});
}

std::vector<float> Render(Mixer& mixer, int length) {
  std::vector<float> output(length);
  mixer.Render(output);
  return output;
}

template <class Samples>
float LargestStep(const Samples& samples) {
  float largest = 0;
  for (size_t i = 1; i < samples.size(); ++i)
    largest = std::max<float>(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

TEST(Mixer, OneShotsAddUpEndAndNeverClip) {
  Mixer mixer;
  const auto voice = mixer.Play(Steady(10), false, 0.5f, 1);
  mixer.Play(Steady(10), false, 0.5f, 2);
  const auto output = Render(mixer, 12);
  EXPECT_EQ(output[4], 0.5f);
  EXPECT_EQ(output[5], 0.25f) << "an octave up ends in half the time";
  EXPECT_EQ(output[10], 0);
  EXPECT_TRUE(voice.expired());

  for (int i = 0; i < 20; ++i) mixer.Play(Steady(10), false, 1, 1);
  EXPECT_THAT(Render(mixer, 10), testing::Each(testing::AllOf(testing::Gt(0.9f), testing::Lt(1))));
}

TEST(Mixer, ALoopFadesInPausesAndStopsWithoutAClick) {
  Mixer mixer;
  const auto voice = mixer.Play(Steady(7), true, 1, 1);
  std::vector<float> heard{0};
  const auto listen = [&] {
    std::ranges::copy(Render(mixer, TENTH), std::back_inserter(heard));
    return heard.back();
  };
  EXPECT_EQ(listen(), 0.5f);
  voice.lock()->paused = true;
  EXPECT_EQ(listen(), 0);
  voice.lock()->paused = false;
  EXPECT_EQ(listen(), 0.5f);
  voice.lock()->stopped = true;
  EXPECT_EQ(listen(), 0);
  EXPECT_TRUE(voice.expired());
  EXPECT_LT(LargestStep(heard), 0.001f);
}

using Audio = EngineTest;

TEST_F(Audio, NoPackedSoundClipsOrClicksWhereItsEndsMeet) {
  const auto paths = Assets::List("sounds/");
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const auto samples = Sound::Load(std::filesystem::path(path).stem().string()).LoadSamples();
    const auto [lowest, highest] = std::ranges::minmax(*samples);
    EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(3000), testing::Lt(30000)));
    constexpr int NEARBY = 200;
    const float usualStep = std::max(LargestStep(std::span(*samples).first(NEARBY)),
                                     LargestStep(std::span(*samples).last(NEARBY)));
    EXPECT_LE(std::abs(samples->front() - samples->back()), usualStep + 40);
  }
}

TEST_F(Audio, ALongRecordingKeepsItsSamplesOnlyWhileItPlays) {
  Mixer mixer;
  const Sound wind = Sound::Load("wind"), skiing = Sound::Load("skiing");
  mixer.Play(skiing.LoadSamples(), /*loop=*/false, 1, /*pitch=*/8);
  const auto voice = mixer.Play(wind.LoadSamples(), /*loop=*/true, 1, 1);
  voice.lock()->paused = true;
  Render(mixer, Sound::SAMPLE_RATE);
  EXPECT_TRUE(wind.HasSamples()) << "a paused loop goes on later";

  voice.lock()->stopped = true;
  Render(mixer, TENTH);
  EXPECT_FALSE(wind.HasSamples());
  EXPECT_TRUE(skiing.HasSamples()) << "an effect stays read after it ends";
  EXPECT_FALSE(mixer.Play(wind.LoadSamples(), /*loop=*/true, 1, 1).expired());
  EXPECT_TRUE(wind.HasSamples());
}

TEST_F(Audio, SamplesAreReadOnlyWhenThereIsADevice) {
  const Sound click = Sound::Load("button_click");
  const Ref<AudioSource> source = Make("AudioSource: {}")->Get<AudioSource>();
  for (const bool present : {false, true}) {
    setenv("SDL_AUDIODRIVER", present ? "dummy" : "missing", 1);
    const Speakers speakers;
    source->Play(click);
    Frames();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(click.HasSamples(), present);
  }
}

}  // namespace
}  // namespace engine
