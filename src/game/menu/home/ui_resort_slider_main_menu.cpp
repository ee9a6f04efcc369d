/*
 * Builds the carousel of the current mode's resorts, loads their pictures and keeps track of the
 * selected one. A refill needs ClearSlider, FillResortItemList and InitializeSlider in that order;
 * at start-up Awake and Start make the last two calls. A new selection goes through Select, which
 * tells the listeners and sets panels and arrows; SetToItem then jumps to the item, while SlideTo
 * glides. The container is what moves, not the single items.
 */
#include "game/menu/home/ui_resort_slider_main_menu.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "game/content/asset_bundle.h"
#include "game/content/asset_bundle_manager.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/registries/game_data_holder.h"
#include "game/menu/home/play_button.h"
#include "game/menu/home/resort_rules.h"
#include "game/tutorial/tutorial_state_handler.h"

namespace game {

DESCRIBE(UIResortSliderItem) {
  FIELDS(resortImg);
}

void UIResortSliderItem::InitResortImages(Sprite unlocked, Sprite locked, Sprite flag) {
  unlockedResort = std::move(unlocked);
  lockedResort = std::move(locked);
  flagSprite = std::move(flag);
  resortImg->color = Color::FromVec4(Vec4(1));
  SetResortLockedImg(true);
}

void UIResortSliderItem::SetResortLockedImg(bool locked) {
  // A missing picture leaves the present one in place.
  if (const Sprite& picture = locked ? lockedResort : unlockedResort) resortImg->sprite = picture;
}

DESCRIBE(UIResortSliderMainMenu) {
  FIELDS(itemsContainer, unlockedResortPanel, lockedResortPanel, previousArrow, nextArrow, assetBundleName,
         resortViewTemplate, StabilisePositionCurve, StabilisePositionDuration);
  HANDLERS(SlideToNextItem, SlideToPreviousItem);
}

void UIResortSliderMainMenu::OnDisable() {
  slide.Stop();
  // A stopped slide would leave the container between two items, so it is put where the slide was
  // going.
  if (currentSelectedItem) itemsContainer->position.x = RestPosition(*currentSelectedItem);
}

void UIResortSliderMainMenu::ClearSlider() {
  slide.Stop();
  itemsContainer->DestroyChildren();
  items.clear();
  currentSelectedItem = nullptr;
}

void UIResortSliderMainMenu::FillResortItemList() {
  items.clear();
  for (const int id : ResortsOfMode(DataHolder::definitionResorts, GameManager::Instance()->trackMode)) {
    const Resort* resort = GameDataHolder::GetResort(id);
    if (!resort) continue;
    items.push_back(Instantiate<UIResortSliderItem>(resortViewTemplate, itemsContainer));
    items.back()->resort = resort;
  }
  // RestPosition measures where the items stand, so they have to be laid out before one is
  // selected.
  RebuildLayout(*itemsContainer);
}

Task<> UIResortSliderMainMenu::InitializeSlider() {
  co_await LoadPictures();
  // The first selection and the play button both depend on the tutorial's state.
  co_await WaitWhile(
      [] { return Tutorial() && Tutorial()->WaitingToSetState() && !GameManager::IsRestartScheduled(); });
  if (!IsAlive()) co_return;
  // Guarded so that a failure in the selection, or in one of its listeners, does not keep the
  // event below from being raised.
  if (!items.empty()) Guarded([this] { SetToItem(FirstSelection()); });
  GameManager::Instance()->OnMainMenuLoaded.Raise();
}

Task<> UIResortSliderMainMenu::LoadPictures() {
  std::shared_ptr<AssetBundle> bundle;
  try {
    bundle = co_await AssetBundleManager::GetBundle(assetBundleName);
  } catch (const std::exception& failure) {
    Log::Info("{}", failure.what());
  }
  if (!IsAlive()) co_return;
  if (!bundle) {
    Log::Error("Could not load asset bundle {}", assetBundleName);
    co_return;
  }
  // A frame passes after each item, and a mode change may meanwhile replace the list. The copy
  // keeps the iteration valid, and a reference found empty ends the load.
  for (const auto snapshot = items; const Ref<UIResortSliderItem>& item : snapshot) {
    if (!item) co_return;
    const Resort& resort = *item->resort;
    item->InitResortImages(bundle->LoadSprite(resort.unlockedResortImage),
                           bundle->LoadSprite(resort.lockedResortImage),
                           bundle->LoadSprite(resort.resortFlagImage));
    co_await EndOfFrame();
  }
}

size_t UIResortSliderMainMenu::FirstSelection() const {
  if (!TutorialReached(TutorialState::CLICKONGOSKIING)) return 0;
  std::vector<int> resorts;
  // Taken from the items and not from the definitions: FillResortItemList skips ids that the
  // registry lacks, and the index must fit items. With ids 4, 7 and 9, of which 4 and 7 are
  // unlocked, it is 1.
  for (const Ref<UIResortSliderItem>& item : items) resorts.push_back(item->resort->resortId);
  return FurthestUnlockedResort(resorts, DataHolder::unlockedResorts);
}

void UIResortSliderMainMenu::SetToItem(size_t itemId) {
  slide.Stop();
  Select(items.at(itemId));
  itemsContainer->position.x = RestPosition(*currentSelectedItem);
}

void UIResortSliderMainMenu::SlideToResort(int resortId) {
  const auto found =
      std::ranges::find(items, resortId, [](const auto& item) { return item->resort->resortId; });
  if (found != items.end()) SlideAndNotify(*found);
}

void UIResortSliderMainMenu::SlideBy(int step) {
  const auto selected = std::ranges::find(items, currentSelectedItem);
  // With nothing selected the count starts at -1: a step of 1 gives 0, the first item, and a step
  // of -1 gives -2, which is out of range. A step beyond either end does nothing.
  const auto index = (selected == items.end() ? -1 : selected - items.begin()) + step;
  if (index >= 0 && index < std::ssize(items)) SlideAndNotify(items[index]);
}

void UIResortSliderMainMenu::SlideAndNotify(Ref<UIResortSliderItem> item) {
  SlideTo(item);
  // Listeners hear of the item once more, also when it was already selected, so that they refresh.
  OnSelectedItemChanged.Raise(item);
}

void UIResortSliderMainMenu::SlideTo(Ref<UIResortSliderItem> item) {
  if (item == currentSelectedItem) return;
  Select(item);
  const float start = itemsContainer->position.x;
  const float target = RestPosition(*item);
  // The start is wherever the container is now, even in mid-slide; the old routine has to stop, or
  // two would write the same position.
  slide.Stop();
  slide = StartRoutine(Tween(StabilisePositionDuration, [this, start, target](float t) {
    itemsContainer->position.x = std::lerp(start, target, StabilisePositionCurve(t));
  }));
  // No routine runs on a hidden screen.
  if (!Owner().IsActiveInHierarchy()) itemsContainer->position.x = target;
}

void UIResortSliderMainMenu::Select(Ref<UIResortSliderItem> item) {
  currentSelectedItem = item;
  OnSelectedItemChanged.Raise(item);
  UpdateResortButtons(item);
  // A single item is both first and last, so both arrows are hidden.
  previousArrow->SetActive(item != items.front());
  nextArrow->SetActive(item != items.back());
}

void UIResortSliderMainMenu::UpdateResortButtons(Ref<UIResortSliderItem> item) {
  if (!item) return;
  const bool unlocked = DataHolder::unlockedResorts.contains(item->resort->resortId);
  PlayButton::OnRefreshUnlockBtn.Raise(unlocked);
  unlockedResortPanel->SetActive(unlocked);
  lockedResortPanel->SetActive(!unlocked);
  item->SetResortLockedImg(!unlocked);
}

float UIResortSliderMainMenu::RestPosition(const UIResortSliderItem& item) const {
  // Measured within the container, so its present offset does not matter: an item at x 800 wants
  // the container at -800.
  return -itemsContainer->ToLocal(item.Owner().WorldPosition()).x;
}

}  // namespace game
