/*
 * Tests sound from the mixer's arithmetic up to playing through a device. The mixer tests render
 * synthetic samples by hand and compare the output with exact figures. The others mount recordings
 * built in memory, sound or damaged, or use the packed ones, and watch how many samples are held
 * while playing, pausing and stopping. Where a device's own thread does the work, they poll
 * instead of expecting a result at once.
 */
#include "engine/audio/mixer.h"

#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/speakers.h"
#include "engine/data/assets.h"
#include "support/engine_test.h"
#include "support/memory_assets.h"

namespace engine {
namespace {

// A tenth of a second, long enough for a loop to finish fading in or out.
constexpr int TENTH = Sound::SAMPLE_RATE / 10;

// A constant signal of 16384 / 32768 = 0.5, so any change in the output comes from volume, fading
// or mixing.
auto Steady(int length) {
  return std::make_shared<const Sound::Samples>(length, int16_t{16384});
}

std::vector<float> Render(Mixer& mixer, int length) {
  std::vector<float> output(length);
  mixer.Render(output);
  return output;
}

// Measures clicks, which are jumps between neighbouring samples. Fewer than two samples give 0.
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
  // Both voices give 0.5 * 0.5 = 0.25. The second runs at double pitch and uses up its 10 samples
  // in 5, so it is heard at index 4 and gone at index 5.
  EXPECT_EQ(output[4], 0.5f);
  EXPECT_EQ(output[5], 0.25f) << "an octave up ends in half the time";
  EXPECT_EQ(output[10], 0);
  EXPECT_TRUE(voice.expired());

  // Twenty voices of 0.5 add up to 10, which the mixer has to bring down to just under 1.
  for (int i = 0; i < 20; ++i) mixer.Play(Steady(10), false, 1, 1);
  EXPECT_THAT(Render(mixer, 10), testing::Each(testing::AllOf(testing::Gt(0.9f), testing::Lt(1))));
}

TEST(Mixer, ALoopFadesInStopsAndGoesOnFromWhereItWasWithoutAClick) {
  Mixer mixer;
  // The lock keeps the voice readable after the mixer drops it.
  const auto first = mixer.Play(Steady(Sound::SAMPLE_RATE), true, 1, 1).lock();
  // Starts with silence, so that the step into the first sample is measured too.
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
  // The position goes on moving during the fade-out, so it ends beyond the tenth of a second
  // played before the stop.
  EXPECT_GT(stoppedAt, TENTH);

  const auto second = mixer.Play(Steady(Sound::SAMPLE_RATE), true, 1, 1, stoppedAt).lock();
  EXPECT_EQ(listen(), 0.5f);
  EXPECT_EQ(second->position, stoppedAt + TENTH);
  second->stopped = true;
  EXPECT_EQ(listen(), 0);
  // Starting or stopping without a fade would show up as a step of 0.5.
  EXPECT_LT(LargestStep(heard), 0.001f);
}

using Audio = EngineTest;

// Writes the lowest byte first: 300 in two bytes becomes 2C 01.
void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
}

/// A recording's file, with a chunk of other matter before the samples.
std::string Wav(const Sound::Samples& samples, int channels = 1, int rate = Sound::SAMPLE_RATE,
                int bits = 16) {
  std::string bytes = "RIFF";
  // The file's total size stays 0, so these recordings load only if the reader does without it.
  AppendLittleEndian(bytes, 0, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);
  // The format's fields in their fixed order: PCM, channels, rate, bytes per second, bytes per
  // frame and bits per sample. The samples themselves are written as 16-bit mono whatever the
  // arguments say, so other values change the header alone.
  for (const auto [value, size] : {std::pair{1, 2},
                                   {channels, 2},
                                   {rate, 4},
                                   {rate * channels * bits / 8, 4},
                                   {channels * bits / 8, 2},
                                   {bits, 2}}) {
    AppendLittleEndian(bytes, static_cast<uint32_t>(value), size);
  }
  bytes += "LIST";
  // The length of 3 leaves out the padding byte that follows, since chunks start at even offsets.
  // A reader that does not skip it misses the data chunk.
  AppendLittleEndian(bytes, 3, 4);
  bytes += "abc";
  bytes += '\0';
  bytes += "data";
  AppendLittleEndian(bytes, static_cast<uint32_t>(samples.size() * 2), 4);
  for (const int16_t sample : samples) AppendLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
  return bytes;
}

TEST_F(Audio, ALongRecordingPlaysAsReadAheadBlockByBlockAndIsSilentWhereItWasNot) {
  // Two and a half blocks, so the loop wraps in the middle of a block.
  Sound::Samples ramp(Sound::BLOCK * 5 / 2);
  // A sawtooth from -8000 to 7992 in steps of 8, in which a sample that is shifted or repeated
  // differs from what is expected.
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i % 2000 * 8 - 8000);
  MemoryAssets::Mount({{"sounds/ramp.wav", Wav(ramp)}});
  const Sound sound = Sound::Load("ramp");
  ASSERT_EQ(sound.Length(), ramp.size());

  Mixer mixer;
  const auto fed = std::make_shared<SoundStream>(sound, /*loop=*/true);
  fed->ReadAround(0);
  const auto voice = mixer.Play(fed, true, 1, 1).lock();
  // Past the loop's end, a frame's worth at a time, the main thread reading ahead in between.
  std::vector<float> heard;
  while (heard.size() < ramp.size() + Sound::BLOCK) {
    std::ranges::copy(Render(mixer, 735), std::back_inserter(heard));
    fed->ReadAround(voice->position);
    EXPECT_LE(sound.SamplesHeld(), 2 * Sound::BLOCK);
  }
  // The loop's fade-in alters the first samples, so the exact comparison starts after it.
  const size_t faded = Sound::SAMPLE_RATE / 10;
  for (size_t i = faded; i < heard.size(); ++i) {
    ASSERT_EQ(heard[i], ramp[i % ramp.size()] / 32768.f) << "sample " << i;
  }

  voice->stopped = true;
  // Lets the stopped loop fade out, since the next output must hold the new voice alone.
  Render(mixer, 3000);
  const auto unfed = std::make_shared<SoundStream>(sound, /*loop=*/false);
  unfed->ReadAround(0);
  // Starts 100 samples before the third block. Index 50 still falls in the second block, while the
  // last 150 samples fall in the third.
  mixer.Play(unfed, false, 1, 1, 2 * Sound::BLOCK - 100);
  const std::vector<float> gap = Render(mixer, 300);
  EXPECT_NE(gap[50], 0);
  EXPECT_THAT(std::span(gap).last(150), testing::Each(0.f)) << "the third block was never read";
}

// Each bad file breaks one thing: channel count, sample rate, sample width, a missing last byte,
// no data chunk, or no recording at all.
TEST_F(Audio, ADamagedRecordingIsToldAndAGoodOneIsReadWhole) {
  const Sound::Samples samples{100, -200, 300};
  const std::string good = Wav(samples);
  MemoryAssets::Mount({{"sounds/good.wav", good},
                       {"sounds/stereo.wav", Wav(samples, 2)},
                       {"sounds/slow.wav", Wav(samples, 1, 22050)},
                       {"sounds/coarse.wav", Wav(samples, 1, Sound::SAMPLE_RATE, 8)},
                       {"sounds/cut.wav", good.substr(0, good.size() - 1)},
                       {"sounds/nodata.wav", good.substr(0, good.find("data"))},
                       {"sounds/text.wav", "not a recording"}});
  EXPECT_EQ(*Sound::Load("good").LoadSamples(), samples);
  EXPECT_EQ(*Sound::Load("good").LoadBlock(0), samples);
  for (const char* name : {"stereo", "slow", "coarse", "cut", "nodata", "text"}) {
    EXPECT_THAT([&] { Sound::Load(name).LoadSamples(); },
                testing::ThrowsMessage<std::runtime_error>(fmt::format("The sound \"{}\" is damaged", name)))
        << name;
  }
  // Reading a single block must notice the missing byte as well, not just reading the whole.
  EXPECT_THROW(Sound::Load("cut").LoadBlock(0), std::runtime_error);
}

TEST_F(Audio, NoSamplesAndABlockPastTheEndReadAsEmpty) {
  // Ends with the four bytes of the data chunk's length, which are cut off below to put a length
  // of 1 in their place. The explicit count of 6 is needed because the literal contains zero
  // bytes.
  const std::string none = Wav({});
  // A data chunk of one byte: half a sample, and its pad byte.
  const std::string half = none.substr(0, none.size() - 4) + std::string("\1\0\0\0\7\0", 6);
  MemoryAssets::Mount(
      {{"sounds/short.wav", Wav({1, 2, 3})}, {"sounds/none.wav", none}, {"sounds/half.wav", half}});
  for (const char* name : {"none", "half"}) {
    EXPECT_THAT(*Sound::Load(name).LoadSamples(), testing::IsEmpty()) << name;
    EXPECT_THAT(*Sound::Load(name).LoadBlock(0), testing::IsEmpty()) << name;
  }
  // Three samples fit in block 0, so block 1 begins past the end.
  EXPECT_THAT(*Sound::Load("short").LoadBlock(1), testing::IsEmpty());
}

TEST_F(Audio, ALongRecordingThatTurnsOutDamagedStopsAndIsToldOnce) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Speakers speakers;
  // Four blocks take 8 * BLOCK bytes. Cutting off 3 * BLOCK leaves 5 * BLOCK, which is two and a
  // half blocks, while the header still promises four.
  const std::string whole = Wav(Sound::Samples(4 * Sound::BLOCK, 1000));
  // The third block is cut short, so that it fails only once the second is heard.
  MemoryAssets::Mount({{"sounds/torn.wav", whole.substr(0, whole.size() - 3 * Sound::BLOCK)}});
  const Sound torn = Sound::Load("torn");
  const Ref<AudioSource> source = Make("AudioSource: {}")->Get<AudioSource>();
  source->Play(torn);
  // Long enough to carry playback into the second block, from where reading ahead reaches for the
  // damaged third.
  std::vector<float> heard(Sound::BLOCK + TENTH);
  Speakers::Output()->Render(heard);
  // Many frames pass here, yet the error may be reported only once.
  Seconds(1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("The sound \"torn\" is damaged"));
  // The samples are let go only when rendering has finished the fade-out, so it renders until
  // then, ten times at most.
  for (int renders = 0; renders < 10 && torn.SamplesHeld() > 0; ++renders) Speakers::Output()->Render(heard);
  EXPECT_EQ(torn.SamplesHeld(), 0u) << "the voice has faded out and let its samples go";
}

TEST_F(Audio, NoPackedSoundClipsOrClicksWhereItsEndsMeet) {
  const auto paths = Assets::List("sounds/");
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const auto samples = Sound::Load(std::filesystem::path(path).stem().string()).LoadSamples();
    const auto [lowest, highest] = std::ranges::minmax(*samples);
    // The peak must be clearly audible but keep some distance from the 16-bit limit of 32767.
    EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(3000), testing::Lt(30000)));
    constexpr int NEARBY = 200;
    // Compares the jump from the last sample to the first with the steps usual near both ends.
    // Each packed sound needs at least 200 samples for this.
    const float usualStep = std::max(LargestStep(std::span(*samples).first(NEARBY)),
                                     LargestStep(std::span(*samples).last(NEARBY)));
    EXPECT_LE(std::abs(samples->front() - samples->back()), usualStep + 40);
  }
}

TEST_F(Audio, ALongRecordingHoldsAFewSecondsOfItsSamplesOnlyWhileItIsHeard) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Speakers speakers;
  const Sound wind = Sound::Load("wind"), skiing = Sound::Load("skiing");
  int starts = 0;
  // The handler refers to a local variable, so it has to be removed before the test ends.
  AudioSource::OnAnyPlay.Add(this, [&](const Sound&) { ++starts; });
  const Ref<AudioSource> source = Make("AudioSource: {}")->Get<AudioSource>();
  source->PlayOneShot(skiing);
  source->Play(wind);
  source->Pause();
  // Polls for up to 200 * 10 ms = 2 seconds, because the device fades and releases a voice in its
  // own time.
  const auto waitUntil = [](auto done) {
    for (int tries = 0; tries < 200 && !done(); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
  };
  source->LateUpdate();
  EXPECT_TRUE(waitUntil([&] { return wind.SamplesHeld() == 0; })) << "a paused loop lets its samples go";
  EXPECT_EQ(skiing.SamplesHeld(), skiing.Length()) << "an effect stays read after it ends";

  source->Play();
  EXPECT_GT(wind.SamplesHeld(), 0u);
  EXPECT_LE(wind.SamplesHeld(), 2 * Sound::BLOCK);
  // Makes the limit above mean something: a sound of two blocks or fewer would meet it even if
  // read whole.
  EXPECT_GT(wind.Length(), 3 * Sound::BLOCK);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(starts, 2) << "going on is no new start";
  source->Stop();
  EXPECT_TRUE(waitUntil([&] { return wind.SamplesHeld() == 0; }));
  AudioSource::OnAnyPlay.RemoveAll(this);
}

TEST_F(Audio, SamplesAreReadOnlyWhenThereIsADevice) {
  const Sound click = Sound::Load("button_click");
  const Ref<AudioSource> source = Make("AudioSource: {}")->Get<AudioSource>();
  // The missing device comes first, because samples read in the other pass could still be held.
  for (const bool present : {false, true}) {
    setenv("SDL_AUDIODRIVER", present ? "dummy" : "missing", 1);
    // Made anew in each pass, after the variable is set, since SDL picks its driver when audio
    // starts.
    const Speakers speakers;
    source->Play(click);
    Frames();
    // A source counts as playing even without a device, so game code that waits for a sound
    // behaves the same.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(click.SamplesHeld() > 0, present);
  }
}

}  // namespace
}  // namespace engine
