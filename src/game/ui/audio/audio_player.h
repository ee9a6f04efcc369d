#pragma once

#include "game/ui/audio/audio_library.h"

namespace game {

/// Lets buttons and animation events at or below its object play a sound, as in `PlayClip(card_turn)`.
class AudioPlayer : public Component {
  COMPONENT(AudioPlayer, Component)

 public:
  static void PlayClip(const Sound& clip);
  static void PlayButtonClick();
};

}  // namespace game
