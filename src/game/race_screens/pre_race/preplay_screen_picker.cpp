// The pre-race screen's skier picker.

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/collection/cards/card.h"
#include "game/collection/upgrades/upgrade_rules.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/registries/game_data_holder.h"
#include "game/core/registries/track_holder.h"
#include "game/race_screens/pre_race/preplay_screen.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {
namespace {

using enum CardSpecialist;

struct Tab {
  CardSpecialist specialization;
  const char* textKey;
  /// The specialization whose icon it shows.
  CardSpecialist icon;
};

using Tabs = std::array<Tab, 3>;
// The index of a tab is also its index in tabs, tabTexts and tabIcons, so the order here has to
// match those lists.
constexpr Tabs ALPINE_TABS{
    {{Technic, "Agility", Technic}, {Sprinter, "T9", Sprinter}, {Endurance, "StaminaText", Endurance}}};
// The Speeder tab shows the icon of Sprinter; the other two show their own.
constexpr Tabs FREERIDE_TABS{{{Explorer, "FreerideSpec1", Explorer},
                              {Speeder, "FreerideSpec2", Sprinter},
                              {Acrobat, "FreerideSpec3", Acrobat}}};

bool IsFreeride() {
  return GameManager::Instance()->trackMode == TrackMode::Freeride;
}

const Tabs& CurrentTabs() {
  return IsFreeride() ? FREERIDE_TABS : ALPINE_TABS;
}

/// In either mode.
bool IsTabOf(size_t tab, CardSpecialist specialization) {
  // A Sprinter therefore matches tab 1 on a freeride track as well, where that tab lists Speeders.
  return ALPINE_TABS[tab].specialization == specialization ||
         FREERIDE_TABS[tab].specialization == specialization;
}

}  // namespace

// Runs on each showing, so it writes both outcomes of every choice: labels go back to white and
// places to active when the last track had set them otherwise.
void PreplayScreen::SetUpTabs(CardSpecialist recommended) {
  for (size_t i = 0; i < CurrentTabs().size(); ++i) {
    ShowTranslated(*tabTexts.at(i), CurrentTabs()[i].textKey);
    tabTexts.at(i)->color = IsTabOf(i, recommended) ? recommendedColor : WHITE;
    tabIcons.at(i)->sprite = GameDataHolder::GetSpecializationSprite(CurrentTabs()[i].icon);
  }
  recommendedIcon->sprite = GameDataHolder::GetSpecializationSprite(recommended);
  // Freeride has one skier of each specialization.
  for (size_t i = 1; i < cardPositions.size(); ++i) cardPositions[i]->SetActive(!IsFreeride());
}

const std::vector<CardData>& PreplayScreen::CardsOfOpenTab() {
  // A specialization without cards gets an empty list on first access, so the result is always a
  // valid reference, though the list may have no entries.
  return tabbedSkiers[selectedTab];
}

std::optional<size_t> PreplayScreen::SelectedPosition() {
  const std::vector<CardData>& cards = CardsOfOpenTab();
  const auto card = std::ranges::find(cards, selectedSkier.id_card, &CardData::id_card);
  if (card == cards.end()) return std::nullopt;
  // A tab can hold more cards than there are places. With three places, a selected card at index 3
  // is given the last one, index 2.
  return std::min<size_t>(card - cards.begin(), cardPositions.size() - 1);
}

void PreplayScreen::ShowSkierPicker() {
  // Set before the toggles, so an OnTabClick for this tab finds it already open and starts no
  // switch.
  selectedTab = selectedSkier.definition().specialization();
  for (size_t i = 0; i < tabs.size(); ++i) tabs[i]->isOn = IsTabOf(i, selectedTab);
  animator->SetBool("SkierPickerVisible", true);
}

// Tapping a card changes only the selection in memory; the choice for the track is stored here,
// and only when it differs from the stored one.
void PreplayScreen::HideSkierPicker() {
  const int skierId = selectedSkier.definition().id_skier;
  const int* saved = DataHolder::skierTrackSelection().Find(track->trackId);
  if (!saved || *saved != skierId) DataHolder::SetSkierForTrack(track->trackId, skierId);
  animator->SetBool("SkierPickerVisible", false);
}

void PreplayScreen::OnTabClick(int tab, bool enabled) {
  const CardSpecialist specialization = CurrentTabs().at(tab).specialization;
  // A toggle that goes off is ignored before the exchange, so it cannot change the open tab. The
  // exchange stores the new tab and returns the old one, which limits the animation to a real
  // change. The cards themselves are filled by SetSkierVisibility.
  if (enabled && std::exchange(selectedTab, specialization) != specialization)
    animator->SetTrigger("SwitchTab");
}

// An index outside the three places is logged and treated as bronze, while a place that has no
// card in this tab is ignored.
void PreplayScreen::OnSkierCardClick(int skierIndex) {
  if (skierIndex < 0 || skierIndex > static_cast<int>(SkierCard::bronze)) {
    Log::Error("Invalid skier card index: {}", skierIndex);
    skierIndex = static_cast<int>(SkierCard::bronze);
  }
  if (skierIndex >= std::ssize(CardsOfOpenTab())) return;
  const CardData& card = CardsOfOpenTab()[skierIndex];
  // The comparison with false is deliberate in effect: only an event's cards have isPlayable set,
  // and a card without it can still be selected.
  if (!card.owned || card.isPlayable == false) return;

  MoveSelectorTo(skierIndex);
  // The Select trigger is for a selector that is already on screen; a hidden one appears through
  // Visible instead.
  if (cardSelector->GetBool("Visible")) cardSelector->SetTrigger("Select");
  cardSelector->SetBool("Visible", true);
  SelectSkier(card);
  // The number of slots depends on the tier and their content on the skier's saved loadout, so all
  // of them are drawn again.
  RefreshPlayerSkills();
}

void PreplayScreen::SetSkierVisibility(SkierCard position, bool visible) {
  const auto index = static_cast<size_t>(position);
  // The card is filled before its place is shown. A place beyond the end of the list stays hidden
  // even when the call asks for it.
  if (visible) FillCard(index);
  cardPositions.at(index)->SetBool("Visible", visible && index < CardsOfOpenTab().size());
}

void PreplayScreen::SetCardSelectorVisibility(int visible) {
  // The selector also stays hidden when the open tab does not contain the selected skier.
  const std::optional<size_t> position = visible ? SelectedPosition() : std::nullopt;
  if (position) MoveSelectorTo(*position);
  cardSelector->SetBool("Visible", position.has_value());
}

void PreplayScreen::FillCard(size_t position) {
  if (position >= CardsOfOpenTab().size()) return;
  // A copy, because the upgrade action keeps the card and may run after the list has changed.
  const CardData card = CardsOfOpenTab()[position];
  const Ref<Card> face = cardPositions[position]->GetInChildren<Card>();
  face->SetSkier(card, /*showProgress=*/false, -1, CanUpgrade(card));
  if (CanUpgrade(card)) face->SetUpgradeAction([this, card] { UpgradeSkier(card); });
}

void PreplayScreen::MoveSelectorTo(size_t position) {
  cardSelector->Owner().SetParent(&cardPositions[position]->Owner());
  cardSelector->Owner().SetSiblingIndex(0);
}

}  // namespace game
