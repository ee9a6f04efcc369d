/*
 * Shows the skiers and skills of the profile, sorted within each discipline, in views that are
 * created once and refilled on each visit. OnBeforeShow builds the views the first time, fills
 * them, and then scrolls to a card if the parameters name one. The outer index of both pools
 * matches the index in trackTypes, which is what lets the fill methods pair views with items. A
 * click opens the upgrade dialog and refreshes just the clicked view with its result.
 */
#include "game/menu/deck/ui_profile_deck.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/collection/cards/card.h"
#include "game/collection/cards/preplay_skill_slot.h"
#include "game/collection/upgrades/upgrade_dialog.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/game_data_holder.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/tool_tips/tool_tip_window.h"
#include "game/ui/widgets/smooth_scroll_to_item.h"

namespace game {
namespace {

// The last tie-breaker for skiers; skills use their own `order` in the overload below, so that
// SortedFor can serve both.
int LastSortKey(const DefinitionCard& row) {
  return static_cast<int>(row.specialization());
}

int LastSortKey(const DefinitionSkill& row) {
  return row.order;
}

/// A discipline's skiers or skills: what the player has first, and the best of it first.
template <class Item>
std::vector<Item> SortedFor(int trackType, std::vector<Item> items) {
  // `items` is a copy, so erasing and sorting leave the profile's own list as it was.
  std::erase_if(items, [=](const Item& item) { return item.definition().type_skier != trackType; });
  std::ranges::stable_sort(items, {}, [](const Item& item) {
    const auto& row = item.definition();
    // Smaller tuples come first and false sorts before true, hence the negations. An owned tier 2
    // item of level 5 gives (0, 0, -2, -5) and comes before one of level 3 with (0, 0, -2, -3).
    // Full ties keep the profile's order, because the sort is stable.
    return std::tuple(!item.unlocked, !item.owned, -row.tier, -row.level, LastSortKey(row));
  });
  return items;
}

void Fill(Card& view, const CardData& card) {
  view.SetSkier(card, /*showProgress=*/true, /*amount=*/-1, /*showUpgrade=*/false);
  // Cards that are not owned can't be clicked, so OnSkierClick runs for owned ones. The state is
  // set both ways because a view may hold a different card on the next visit.
  view.Get<Button>()->SetEnabled(card.owned);
}

void Fill(PreplaySkillSlot& view, const SkillData& skill) {
  view.SetSkillCard(skill);
  // Being locked outranks ownership: the owned state is looked at only for an unlocked skill.
  if (!skill.unlocked) return view.LockSkill();
  skill.owned ? view.ShowProgress() : view.SetNoSkillFound();
}

template <class View, class Item>
void FillGroup(const std::vector<Ref<View>>& views, const std::vector<Item>& items) {
  // The views were counted when the screen was built, and the collection may have changed size
  // since. Items beyond the last view are not shown, and views beyond the last item keep what they
  // held.
  for (size_t i = 0; i < std::min(views.size(), items.size()); ++i) Fill(*views[i], items[i]);
}

}  // namespace

DESCRIBE(CollectedSkiersBar) {
  FIELDS(collectedSkiersText, progressFill);
}

DESCRIBE(UIProfileDeck) {
  FIELDS(trackTypes, verticalSkierPanel, verticalSkillPanel, skierScrollView, collectedSkiersBar,
         collectedSkillsBar, skierButton, skierCardTemplate, skillCardTemplate,
         skierCardHorizontalPanelTemplate, skillCardHorizontalPanelTemplate, trackTypeHeaderTemplate,
         cardTutorial, profileToolTip);
  HANDLERS(OnChangeViewClick, ShowProfileInfoToolTip);
}

void CollectedSkiersBar::SetCollectedEntities(size_t owned, size_t all) {
  ShowTranslated(*collectedSkiersText, [owned, all] {
    return fmt::format("{}{} {} / <size=80%>{}", Translate("CollectionProgress"), Translate("Colon"), owned,
                       all);
  });
  // Owning 12 of 48 fills a quarter of the bar.
  progressFill->value = InverseLerp(0, static_cast<float>(all), static_cast<float>(owned));
}

void UIProfileDeck::OnBeforeShow(ScreenParams param) {
  // Building happens once, but filling happens on each visit, since upgrades and new cards can
  // change the order.
  if (pooledSkiers.empty()) Build();
  FillSkierContainers();
  FillSkillContainers();

  // Searched after filling, because the views get their card ids there. Without the parameter
  // `wanted` is empty and equals no id, so nothing scrolls.
  const std::optional<int> wanted = param.Get<int>(SCROLL_TO_CARD);
  for (const Ref<Card>& view : pooledSkiers | std::views::join) {
    if (view->CardId() != wanted) continue;
    // The skier view is brought up first, as the card to scroll to lies in it and the skill view
    // may be the one open.
    ResetScreen();
    skierScrollView->AnimateToItem(view->Owner());
  }
}

void UIProfileDeck::ResetScreen() {
  skierButton->SetIsOn(true);
}

void UIProfileDeck::OnChangeViewClick(Ref<Object> view, bool selected) {
  // The view being closed comes with false and stays silent, so a switch between the two views
  // sounds once.
  if (selected) AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().profile_windowsSwtich);
  view->SetActive(selected);
}

void UIProfileDeck::ShowProfileInfoToolTip() {
  profileToolTip->ShowToolTip();
}

Task<> UIProfileDeck::OnSkierClick(Ref<Card> skier) {
  AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().profile_cardClick);
  // The card is looked up by id at the click, so the dialog gets the profile's present data.
  // value() throws if the profile no longer has that card.
  const CardData result = co_await UpgradeDialog::ShowSkier(Profile::FindCard(skier->CardId()).value());
  // The view may be gone by the time the dialog closes. The sort order and the collected counts
  // are not touched here; they catch up in the next OnBeforeShow.
  if (skier) Fill(*skier, result);
}

Task<> UIProfileDeck::OnSkillClick(Ref<PreplaySkillSlot> slot) {
  AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().profile_skill);
  const SkillData result = co_await UpgradeDialog::ShowSkill(slot->Data());
  if (slot) Fill(*slot, result);
}

// Needs at least one entry in trackTypes, as the tutorial step at the end reads the first pool.
void UIProfileDeck::Build() {
  for (const int trackType : trackTypes) {
    const Ref<Object> skierRow = AddGroup(trackType, verticalSkierPanel, skierCardHorizontalPanelTemplate);
    // emplace_back makes a list of empty references, one for each item of the discipline, and the
    // loop then puts a new view into each.
    for (Ref<Card>& view : pooledSkiers.emplace_back(SortedFor(trackType, Profile::Cards).size())) {
      view = Instantiate<Card>(skierCardTemplate, skierRow);
      // The handler holds its own copy of the reference to the view, not to an item, so it stays
      // right when later fills put another card into that view.
      view->Get<Button>()->onClick.Add(this, [this, view] { OnSkierClick(view); });
    }
    const Ref<Object> skillRow = AddGroup(trackType, verticalSkillPanel, skillCardHorizontalPanelTemplate);
    for (Ref<PreplaySkillSlot>& view :
         pooledSkills.emplace_back(SortedFor(trackType, Profile::Skill).size())) {
      view = Instantiate<PreplaySkillSlot>(skillCardTemplate, skillRow);
      view->slotButton->onClick.Add(this, [this, view] { OnSkillClick(view); });
    }
  }
  if (!pooledSkiers.front().empty()) Instantiate(cardTutorial, pooledSkiers.front().front());
}

Ref<Object> UIProfileDeck::AddGroup(int trackType, Ref<Object> list, const Template& row) const {
  // The discipline must be known to GameDataHolder, as its entry is read straight away.
  Instantiate<LocalizedTextMesh>(trackTypeHeaderTemplate, list)
      ->TranslateTextField(GameDataHolder::GetTrackType(trackType)->translateId, /*upperCase=*/true);
  return Instantiate(row, list);
}

void UIProfileDeck::FillSkierContainers() {
  // Counts the whole collection, including items of a discipline that trackTypes does not list and
  // that therefore have no view.
  collectedSkiersBar->SetCollectedEntities(std::ranges::count(Profile::Cards, true, &CardData::owned),
                                           Profile::Cards.size());
  for (size_t i = 0; i < trackTypes.size(); ++i)
    FillGroup(pooledSkiers[i], SortedFor(trackTypes[i], Profile::Cards));
}

void UIProfileDeck::FillSkillContainers() {
  collectedSkillsBar->SetCollectedEntities(std::ranges::count(Profile::Skill, true, &SkillData::owned),
                                           Profile::Skill.size());
  for (size_t i = 0; i < trackTypes.size(); ++i)
    FillGroup(pooledSkills[i], SortedFor(trackTypes[i], Profile::Skill));
}

}  // namespace game
