/*
 * Takes the player from a chosen track to the start of the race. ShowPreplayScreen fills both
 * panels and selects a skier, after which the state goes from Preplay to Versus to Track, or to
 * Hide when the player backs out. SetState passes each step to the animator, and the methods under
 * HANDLERS carry the flow on. The player member is the entry that the race receives; its skill ids
 * are read again from the saved loadout whenever the skier or the skills may have changed.
 */
#include "game/race_screens/pre_race/preplay_screen.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/collection/cards/card_api.h"
#include "game/collection/upgrades/upgrade_dialog.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/skier_info.h"
#include "game/core/registries/track_holder.h"
#include "game/events/event_attempts.h"
#include "game/race_screens/in_race/gameplay_ui.h"
#include "game/race_screens/pre_race/preplay_large_skier.h"
#include "game/race_screens/pre_race/preplay_skill.h"
#include "game/race_screens/pre_race/skill_picker_dialog.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/audio/audio_player.h"
#include "game/ui/dialogs/modal_window.h"
#include "game/ui/text/localisator.h"
#include "game/ui/tool_tips/tool_tip_window.h"

namespace game {
namespace {

constexpr int FREERIDE_DISCIPLINE = 5;
constexpr int SLOTS_PER_RACER = Profile::MAX_EQUIPPED_SKILLS_COUNT;

// A family stays the same when an upgrade gives the skill another id, so comparing families tells
// a real change of skill from a new level.
std::optional<SkillKey> FamilyOf(const DefinitionSkill* skill) {
  return skill ? std::optional<SkillKey>(*skill) : std::nullopt;
}

// The caller does not wait for the reply, so a cancelled request is caught and logged here, and
// the change in the local loadout stands.
Task<> SendSkillChange(bool equip, int cardId, int skillId, int slot) try {
  co_await ServerApi::SkierEquipSkillAsync(equip, cardId, skillId, slot);
} catch (const RequestCanceledException&) {
  LogCanceled("PreplayScreen.OnSkierSkillClick");
}

}  // namespace

DESCRIBE(PreplayScreen) {
  FIELDS(animator, trackName, preplayType, timeToBeat, opponentView, playerView, playButton, noSkillsTooltip,
         tabs, tabTexts, tabIcons, recommendedColor, recommendedIcon, cardPositions, cardSelector);
  HANDLERS(StartSkillAnimation, OnSkierSkillClick, OnPlayClick, OnVersusLoaded, OnPreplayScreenDone,
           OnBackClick, OnPreplayScreenClosed, ShowSkierPicker, HideSkierPicker, OnTabClick, OnSkierCardClick,
           SetGoldSkierVisibility, SetSilverSkierVisibility, BronzeSkierVisibility,
           SetCardSelectorVisibility);
}

Ref<PreplayScreen> PreplayScreen::CreateInstance() {
  const auto screen = InstantiateInactive<PreplayScreen>(Template::Load("UI/PreplayModalScreen"));
  screen->Owner().KeepAcrossScenes();
  // The selected skier is read when the arrow is tapped, not when the callback is added, so the
  // upgrade applies to the skier shown at that time.
  screen->playerView->onUpgradeClick.Add(&*screen, [screen] { screen->UpgradeSkier(screen->selectedSkier); });
  GameManager::Instance()->OnBeforeRestartScreen.Add(&*screen, &PreplayScreen::BeforeRestartScreen);
  return screen;
}

void PreplayScreen::ShowPreplayScreen(const TrackData* raceTrack, std::shared_ptr<Opponent> opponentPlayer,
                                      const SkierInfo* recommendedSkier, GameMode gameMode,
                                      std::vector<CardData> skiers) {
  track = raceTrack;
  opponent = std::move(opponentPlayer);
  const Ref<GameManager> manager = GameManager::Instance();
  manager->gameMode = mode = gameMode;
  // SetUpTabs reads the track mode back from the manager to choose its set of tabs, so the mode
  // has to be set before that call.
  manager->trackMode = track->discipline == FREERIDE_DISCIPLINE ? TrackMode::Freeride : TrackMode::Alpine;

  trackName->text = track->trackName;
  preplayType->text = opponent->GetChallengeText();
  timeToBeat->text = opponent->GetChallengeTime();
  opponentView->SetOpponent(*opponent);
  // OnPreplayScreenClosed looks at the mode to decide between hiding and destroying the screen, so
  // the mode must already be stored here.
  if (!recommendedSkier) return OnPreplayScreenClosed();
  SetUpTabs(recommendedSkier->specialization);
  tabbedSkiers = GroupSkiers(skiers, track->discipline);

  // Only an event limits the choice to the cards passed in; in the other modes the span is empty.
  const auto eventCards = mode == GameMode::Event ? std::span(skiers) : std::span<CardData>();
  const std::optional<CardData> card = Profile::GetSkierForTrack(*track, false, eventCards);
  if (!card) {
    ModalWindow::Show({.bodyText = Translate("NoSkierForTrack"), .firstButtonText = Translate("OK")});
    return OnPreplayScreenClosed();
  }
  // Starts from an empty entry, so no card or skill id remains from an earlier showing.
  // SelectSkier then adds the card and its skills.
  player = {};
  player.country = Profile::Country;
  player.name = Profile::Username;
  player.id_track = track->trackId;
  SelectSkier(*card);
  animator->SetBool("SkierPickerVisible", false);
  SetActive(true);
  SetState(SkillScreen::Preplay);
}

void PreplayScreen::Update() {
  // Runs on each frame while the shop is showing, but after the first call the state is Hide and
  // OnBackClick does nothing more.
  if (UpgradeDialog::IsShopShowing()) OnBackClick();
}

void PreplayScreen::SetState(SkillScreen newState) {
  state = newState;
  // The animator receives the enumerator's number: Hide is 0, Preplay 1, Versus 2 and Track 3.
  // Reordering SkillScreen would start the wrong step.
  animator->SetInteger("PreplayScreen", static_cast<int>(state));
}

// The card id goes in first, because EquipSavedSkills finds the skier through the player's card.
// The skill slots are not redrawn here; RefreshPlayerSkills does that.
void PreplayScreen::SelectSkier(const CardData& card) {
  selectedSkier = card;
  player.id_card = card.id_card;
  EquipSavedSkills(player);
  playerView->SetPlayer(player);
}

// The card is taken by value, as the selection and the lists can change while the dialog is open.
// The checks below use its id from before the upgrade, which is the one that the list and the
// selection still hold.
Task<> PreplayScreen::UpgradeSkier(CardData card) {
  AudioPlayer::PlayClip(AudioLibrary::Instance().profile_cardClick);
  CardData upgraded = co_await UpgradeDialog::ShowSkier(card);
  if (!IsAlive()) co_return;
  // The upgraded card replaces the listed one as a whole, so the event's mark has to be carried
  // over.
  upgraded.isPlayable = card.isPlayable;
  for (CardData& listed : tabbedSkiers[card.definition().specialization()]) {
    if (listed.id_card == card.id_card) listed = upgraded;
  }
  for (size_t position = 0; position < cardPositions.size(); ++position) FillCard(position);
  if (selectedSkier.id_card == card.id_card) SelectSkier(upgraded);
}

// Slots 0 to 2 are the player's and 3 to 5 the opponent's. With three slots per racer, slot 4 is
// opponent2 and gives index 4 % 3 = 1 in the opponent's view.
void PreplayScreen::StartSkillAnimation(int slot) {
  if (slot < 0 || slot > static_cast<int>(SkillSlot::opponent3)) return;
  const bool isOwn = slot < static_cast<int>(SkillSlot::opponent1);
  const int index = slot % SLOTS_PER_RACER;
  const Ref<PreplaySkill> view = (isOwn ? playerView : opponentView)->skills.at(index);
  const DefinitionSkill* skill = EquippedSkills(isOwn ? player : *opponent)[index];
  const DefinitionCard& skier = selectedSkier.definition();

  // A skier has as many slots as its tier: at tier 2, indexes 0 and 1 are shown and index 2 is
  // hidden. An opponent's slot is hidden when it holds no skill, so the last two branches concern
  // the player alone.
  if (isOwn ? index >= skier.tier : !skill) {
    view->SetEmpty();
  } else if (skill) {
    view->SetSkill(*skill);
  } else if (std::ssize(OwnedSkills(skier.type_skier)) <= index) {
    view->SetLockedSkill();
  } else {
    view->SetAddSkill();
  }
}

void PreplayScreen::RefreshPlayerSkills() {
  for (int slot = 0; slot < SLOTS_PER_RACER; ++slot) StartSkillAnimation(slot);
}

Task<> PreplayScreen::OnSkierSkillClick(int slot) {
  if (slot < 0 || slot >= SLOTS_PER_RACER) co_return;
  if (const Ref<PreplaySkill> view = playerView->skills.at(slot); view->IsLocked()) {
    noSkillsTooltip->Owner().SetWorldPosition(view->Owner().WorldPosition());
    noSkillsTooltip->ShowToolTip();
    co_return;
  }

  // Kept for the comparison at the end, which finds the slots to redraw.
  const auto before = EquippedSkills(player);
  const std::optional<SkillData> chosen = co_await SkillPickerDialog::Show(player, slot);
  if (!IsAlive()) co_return;
  // The picker may have upgraded any of the skills, which gives it another id.
  EquipSavedSkills(player);

  const DefinitionSkill* oldSkill = EquippedSkills(player)[slot];
  const DefinitionSkill* newSkill = chosen ? &chosen->definition() : nullptr;
  // An upgrade alone, or closing the picker without a new choice, leaves the family as it was and
  // sends nothing. When the families differ and nothing was chosen, the old skill cannot be null,
  // so its id can be read for the request that removes it.
  if (FamilyOf(newSkill) != FamilyOf(oldSkill)) {
    SendSkillChange(chosen.has_value(), player.id_card, (chosen ? newSkill : oldSkill)->id_skill, slot);
    DataHolder::SetSkillForSkier(FamilyOf(newSkill), selectedSkier.definition().id_skier, slot);
    EquipSavedSkills(player);
  }
  // Checks all the slots and not just the tapped one, because the picker can also upgrade skills
  // that sit in the others.
  for (int i = 0; i < SLOTS_PER_RACER; ++i) {
    if (EquippedSkills(player)[i] != before[i]) StartSkillAnimation(i);
  }
}

Task<> PreplayScreen::OnPlayClick() {
  // The turn is held until this coroutine ends. A second tap during the request gets no turn, and
  // OnBackClick refuses to leave meanwhile.
  const auto turn = starting.TryBegin();
  if (!turn || state != SkillScreen::Preplay) co_return;
  // The attempt is spent while the screen is still in Preplay, so the player stays here if that
  // does not succeed. The screen may also be gone by the time the answer comes.
  if (mode == GameMode::Event && (!co_await SpendEventAttempt() || !IsAlive())) co_return;
  playerView->RemoveUpgradeCallback();
  SetState(SkillScreen::Versus);
}

Task<> PreplayScreen::OnVersusLoaded() {
  // The screen outlives the scenes, and a restart may have come during the versus clip.
  const Ref<GameManager> manager = GameManager::Instance();
  if (!manager) co_return;
  // The race gets its own copy of the entry, made before the track starts to load.
  DataHolder::currentUserPlayer = std::make_shared<Player>(player);
  manager->MenuStateToRestore = {mode == GameMode::Event ? ScreenName::Events : ScreenName::Track};
  // The start is delayed so that the countdown waits for OnPreplayScreenDone, when the versus view
  // has finished.
  gameplayUI = co_await manager->PlayTrackAsync(track, /*delayStart=*/true);
  if (IsAlive()) SetState(SkillScreen::Track);
}

void PreplayScreen::OnPreplayScreenDone() {
  // The draw of an event's modifiers starts the countdown when it is over.
  const bool drawsModifiers = mode == GameMode::Event && !DataHolder::definitionEventModifiers.empty();
  if (gameplayUI && !drawsModifiers) gameplayUI->StartCountdownSequence();
  DestroyObject();
}

void PreplayScreen::OnBackClick() {
  if (state == SkillScreen::Preplay && !starting.IsRunning()) SetState(SkillScreen::Hide);
}

void PreplayScreen::OnPreplayScreenClosed() {
  SetActive(false);
  if (mode == GameMode::Event) DestroyObject();
}

}  // namespace game
