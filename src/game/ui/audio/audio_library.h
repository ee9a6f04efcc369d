#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace game {

/// Every sound effect of the game, as named in registries/audio_library.yaml.
struct AudioLibrary {
  /// Loaded on first use.
  static const AudioLibrary& Instance();
  /// Frees the samples of every clip. A clip reads them again when it is next played.
  static void UnloadAudioData();

  Sound buttonClick, fanfare, wasted, slotMachine;

  Sound game_AmbientWind, game_skiingLoop, game_deepSnowLoop, game_iceLoop;
  /// A gate missed, a gate passed, and a jump taken.
  Sound game_failedBranka, game_cezBranku, game_skok;
  /// One of these follows a crash.
  Sound game_failZvuk1, game_failZvuk2;
  Sound game_DoublePolehit, game_jumpImpact, game_barrierHit, game_hardHit, game_treeHit;

  Sound menu_resortAmbient, menu_profileDeck, menu_shop, menu_home, menu_events, menu_club;
  Sound menu_coinsButton, menu_gemsButton;

  Sound profile_cardClick, profile_upgradeBuy, profile_windowsSwtich, profile_skill, profile_skillBuy;
  Sound profile_coinsClick, profile_coinsBuy, profile_gemsClick, profile_gemsBuy;

  Sound chest_drop, chest_jumping, chest_open, chest_close, chest_idle, card_turn, card_show;
  Sound result_ExpBarLoop, result_levelUp;

  RECORD(buttonClick, fanfare, wasted, slotMachine, game_AmbientWind, game_skiingLoop, game_deepSnowLoop,
         game_iceLoop, game_failedBranka, game_skok, game_failZvuk1, game_failZvuk2, game_cezBranku,
         game_DoublePolehit, game_jumpImpact, game_barrierHit, game_hardHit, game_treeHit, menu_resortAmbient,
         menu_profileDeck, menu_shop, menu_home, menu_events, menu_club, menu_coinsButton, menu_gemsButton,
         profile_cardClick, profile_upgradeBuy, profile_windowsSwtich, profile_skill, profile_skillBuy,
         profile_coinsClick, profile_coinsBuy, profile_gemsClick, profile_gemsBuy, chest_drop, chest_jumping,
         chest_open, chest_close, chest_idle, card_turn, card_show, result_ExpBarLoop, result_levelUp)
};

}  // namespace game
