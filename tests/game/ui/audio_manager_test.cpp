/*
 * Plays sounds through an AudioManager and checks what really starts, stops or is stored. The
 * fixture listens to AudioSource::OnAnyPlay and logs the name of each sound, so a test can compare
 * the log with the order of its calls. The switches are stored in a folder of the test's own,
 * which the destructor removes.
 */
#include "game/ui/audio/audio_manager.h"

#include <set>

#include <unistd.h>

#include "engine/io/device.h"
#include "engine/ui/button.h"
#include "game/core/data_manipulator.h"
#include "support/engine_test.h"

namespace game {
namespace {

using DataManipulator::Storage;
using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagerTest : public EngineTest {
 protected:
  // The manager is built by its member initializer before this body runs, so the log holds nothing
  // that building it may have played.
  AudioManagerTest() {
    Device::Configure({.dataFolder = folder});
    AudioSource::OnAnyPlay.Add(audio.Get(),
                               [this](const Sound& sound) { started.emplace_back(sound.Name()); });
  }
  ~AudioManagerTest() override { std::filesystem::remove_all(folder); }

  // The process id keeps test processes that run side by side out of each other's folder.
  const std::filesystem::path folder = testing::TempDir() + fmt::format("quorvane_audio_{}", getpid());
  const AudioLibrary& clips = AudioLibrary::Instance();
  const Ref<AudioManager> audio = Instantiate<AudioManager>("AudioManager");
  std::vector<std::string> started;
};

TEST_F(AudioManagerTest, EveryClipOfTheLibraryIsASoundOfItsOwn) {
  // The set starts with one empty entry, so a clip without samples fails the insertion just as a
  // duplicate does.
  std::set<Sound::Samples> heard{{}};
  AudioLibrary::VisitFields(clips, [&](const char* field, const Sound& clip) {
    EXPECT_TRUE(heard.insert(*clip.LoadSamples()).second) << field;
  });
}

TEST_F(AudioManagerTest, EffectsAskedForWhileSwitchedOffAreDropped) {
  audio->SetSfxEnabled(false);
  audio->PlaySfx(clips.fanfare);
  audio->PlayAmbient(clips.game_AmbientWind);
  audio->PlayLoopingSfX(clips.game_iceLoop);
  // Its delay of 0.5 s would end within the wait below, when effects are on again. Silence there
  // shows that the request was dropped and not merely muted.
  audio->PlayOneShotDelayed(clips.wasted, 0.5f);
  EXPECT_TRUE(audio->ambientAS->mute);
  audio->SetSfxEnabled(true);
  audio->PlayOneShotDelayed(clips.game_failZvuk1, 1);
  // The delay of 1 s is still running at 0.9 s and has ended at 1.1 s.
  Seconds(0.9f);
  EXPECT_THAT(started, IsEmpty());
  Seconds(0.2f);
  EXPECT_THAT(started, ElementsAre("fail_sigh"));
}

TEST_F(AudioManagerTest, ALoopIsNeitherRestartedNorCutByAnOlderTimer) {
  audio->PlayLoopingSfX(clips.result_ExpBarLoop, 1);
  Seconds(0.5f);
  for (int step = 0; step < 60; ++step) {
    // Asked for again in each frame, yet logged once: a loop that is already playing goes on. The
    // 1 s limit of the first loop must not stop this one.
    audio->PlayLoopingSfX(clips.chest_idle);
    Frames();
  }
  EXPECT_TRUE(audio->loopingSfxAS->IsPlaying());
  EXPECT_THAT(started, ElementsAre("bar_fill", "chest_idle"));

  audio->PlayLoopingSfX(clips.result_ExpBarLoop, 1);
  Seconds(1.1f);
  EXPECT_FALSE(audio->loopingSfxAS->IsPlaying());
}

TEST_F(AudioManagerTest, MusicPausesAndGoesOnFromWhereItWas) {
  audio->PlayMusic(true);
  // Music is already playing, so the other clip does not replace it, and the log shows no fanfare.
  audio->PlayMusic(true, clips.fanfare);
  audio->StopAllSFX();
  EXPECT_TRUE(audio->musicAS->IsPlaying());
  audio->PlayMusic(false);
  EXPECT_FALSE(audio->musicAS->IsPlaying());
  audio->PlayMusic(true);
  EXPECT_TRUE(audio->musicAS->IsPlaying());
  // A single entry, because going on after the pause does not count as a new start.
  EXPECT_THAT(started, ElementsAre("menu_music"));
}

TEST_F(AudioManagerTest, SwitchesAreStoredWhenChangedAndBothOffFreeTheSamples) {
  clips.fanfare.LoadSamples();
  // Music is on already, so nothing changes and nothing is written.
  audio->SetMusicEnabled(true);
  EXPECT_EQ(DataManipulator::Load<bool>(Storage::MUSIC), std::nullopt);
  audio->SetSfxEnabled(false);
  EXPECT_EQ(DataManipulator::Load<bool>(Storage::SOUNDEFFECTS), false);
  // One switch alone keeps the samples, since music is still on.
  EXPECT_GT(clips.fanfare.SamplesHeld(), 0u);
  audio->SetMusicEnabled(false);
  EXPECT_EQ(DataManipulator::Load<bool>(Storage::MUSIC), false);
  EXPECT_EQ(clips.fanfare.SamplesHeld(), 0u);
}

TEST_F(AudioManagerTest, ASecondManagerGivesWaySoButtonsClickOnce) {
  Instantiate("AudioManager");
  Frames();
  // If both managers listened to taps, the click would be logged twice.
  Button::OnAnyTap.Raise();
  EXPECT_EQ(AudioManager::Instance(), audio);
  EXPECT_THAT(started, ElementsAre("button_click"));
}

}  // namespace
}  // namespace game
