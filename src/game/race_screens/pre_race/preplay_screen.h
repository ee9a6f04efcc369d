#pragma once

#include <memory>
#include <vector>

#include "game/core/modes.h"
#include "game/prelude.h"
#include "game/race/player.h"
#include "game/race_screens/pre_race/line_up.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

class Card;
class GameplayUI;
class PreplayLargeSkier;
class ToolTipWindow;
struct SkierInfo;
struct TrackData;

/// The screen between choosing a track and racing it. The player picks a skier and skills here; it then turns
/// into the versus screen, which stays up while the race loads. Its animations call the steps of that flow.
class PreplayScreen : public Component {
  COMPONENT(PreplayScreen, Component)

 public:
  /// A card's place in a tab of the skier picker.
  enum class SkierCard { gold, silver, bronze };
  enum class SkillSlot { player1, player2, player3, opponent1, opponent2, opponent3 };
  /// The values of the animator's integer "PreplayScreen".
  enum class SkillScreen { Hide, Preplay, Versus, Track };

  /// A closed screen. It can be shown again and again until a race starts from it, except that an event's is
  /// gone once it is closed.
  static Ref<PreplayScreen> CreateInstance();

  /// `skiers` are the cards to choose from: the profile's, or an event's with `isPlayable` set. The screen
  /// stays closed without a recommended skier, or when the player has no card for the track.
  void ShowPreplayScreen(const TrackData* track, std::shared_ptr<Opponent> opponentPlayer,
                         const SkierInfo* recommendedSkier, GameMode gameMode, std::vector<CardData> skiers);

  void Update() override;

 private:
  void SetState(SkillScreen newState);
  void SelectSkier(const CardData& card);
  /// Lets the player upgrade a card, and carries the result into the picker and the selection.
  Task<> UpgradeSkier(CardData card);

  // Skill slots.
  void StartSkillAnimation(int slot);
  void RefreshPlayerSkills();
  Task<> OnSkierSkillClick(int slot);

  // The way into the race, and back.
  Task<> OnPlayClick();
  Task<> OnVersusLoaded();
  void OnPreplayScreenDone();
  void OnBackClick();
  void OnPreplayScreenClosed();
  void BeforeRestartScreen() { DestroyObject(); }

  // The skier picker.
  void SetUpTabs(CardSpecialist recommended);
  const std::vector<CardData>& CardsOfOpenTab();
  /// The selected skier's place in the open tab.
  std::optional<size_t> SelectedPosition();
  void ShowSkierPicker();
  void HideSkierPicker();
  void OnTabClick(int tab, bool enabled);
  void OnSkierCardClick(int skierIndex);
  void SetSkierVisibility(SkierCard position, bool visible);
  void SetGoldSkierVisibility(int visible) { SetSkierVisibility(SkierCard::gold, visible); }
  void SetSilverSkierVisibility(int visible) { SetSkierVisibility(SkierCard::silver, visible); }
  void BronzeSkierVisibility(int visible) { SetSkierVisibility(SkierCard::bronze, visible); }
  void SetCardSelectorVisibility(int visible);
  void FillCard(size_t position);
  void MoveSelectorTo(size_t position);

  Ref<Animator> animator;
  Ref<Text> trackName, preplayType, timeToBeat;
  Ref<PreplayLargeSkier> opponentView, playerView;
  Ref<Button> playButton;
  Ref<ToolTipWindow> noSkillsTooltip;
  // The agility, speed and stamina tabs.
  std::vector<Ref<Toggle>> tabs;
  std::vector<Ref<Text>> tabTexts;
  std::vector<Ref<Image>> tabIcons;
  Color recommendedColor;
  Ref<Image> recommendedIcon;
  /// By `SkierCard`; each holds a `Card`.
  std::vector<Ref<Animator>> cardPositions;
  Ref<Animator> cardSelector;

  SkillScreen state = SkillScreen::Hide;
  GameMode mode = GameMode::Normal;
  const TrackData* track = nullptr;
  std::shared_ptr<Opponent> opponent;
  /// The entry being prepared for the race.
  Player player;
  CardData selectedSkier;
  SkiersBySpecialization tabbedSkiers;
  CardSpecialist selectedTab = CardSpecialist::Technic;
  Ref<GameplayUI> gameplayUI;
  /// Runs while the server is asked for an event's attempt.
  SingleFlow starting;
};

}  // namespace game
