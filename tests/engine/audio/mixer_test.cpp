#include "engine/audio/mixer.h"

#include <thread>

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

TEST(Mixer, ALoopFadesInStopsAndGoesOnFromWhereItWasWithoutAClick) {
  Mixer mixer;
  const auto first = mixer.Play(Steady(Sound::SAMPLE_RATE), true, 1, 1).lock();
  std::vector<float> heard{0};
  const auto listen = [&] {
    std::ranges::copy(Render(mixer, TENTH), std::back_inserter(heard));
    return heard.back();
  };
  EXPECT_EQ(listen(), 0.5f);
  first->stopped = true;
  EXPECT_EQ(listen(), 0);
  EXPECT_EQ(first.use_count(), 1) << "the mixer has let it go";
  const double stoppedAt = first->position;
  EXPECT_GT(stoppedAt, TENTH);

  const auto second = mixer.Play(Steady(Sound::SAMPLE_RATE), true, 1, 1, stoppedAt).lock();
  EXPECT_EQ(listen(), 0.5f);
  EXPECT_EQ(second->position, stoppedAt + TENTH);
  second->stopped = true;
  EXPECT_EQ(listen(), 0);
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

TEST_F(Audio, ALongRecordingKeepsItsSamplesOnlyWhileItIsHeard) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Speakers speakers;
  const Sound wind = Sound::Load("wind"), skiing = Sound::Load("skiing");
  int starts = 0;
  AudioSource::OnAnyPlay.Add(this, [&](const Sound&) { ++starts; });
  const Ref<AudioSource> source = Make("AudioSource: {}")->Get<AudioSource>();
  source->PlayOneShot(skiing);
  source->Play(wind);
  source->Pause();
  const auto waitUntil = [](auto done) {
    for (int tries = 0; tries < 200 && !done(); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
  };
  EXPECT_TRUE(waitUntil([&] { return !wind.HasSamples(); })) << "a paused loop lets its samples go";
  EXPECT_TRUE(skiing.HasSamples()) << "an effect stays read after it ends";

  source->Play();
  EXPECT_TRUE(wind.HasSamples());
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(starts, 2) << "going on is no new start";
  source->Stop();
  EXPECT_TRUE(waitUntil([&] { return !wind.HasSamples(); }));
  AudioSource::OnAnyPlay.RemoveAll(this);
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
