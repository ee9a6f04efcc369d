/*
 * Scrolls a view to one of its items over several frames. Both coroutines rebuild the layout and
 * wait a frame before they measure the item; one follows a curve and stops when a drag clears the
 * flag it shares with the handler, the other tweens evenly for a given time.
 */
#include "game/ui/widgets/smooth_scroll_to_item.h"

#include "engine/scene/describe.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace game {

DESCRIBE(SmoothScrollToItem) {
  FIELDS(positionCurve, scrollRect);
}

void SmoothScrollToItem::Awake() {
  scrollRect->onBeginDrag.Add(this, [this] { isAnimating = false; });
}

void SmoothScrollToItem::AnimateToItem(Ref<Object> item, std::function<void()> callback) {
  if (!scrollRect->content) return Log::Error("The content of {} is not set", scrollRect->Owner().Path());
  StartRoutine(Glide(std::move(item), std::move(callback)));
}

Routine SmoothScrollToItem::Glide(Ref<Object> item, std::function<void()> callback) {
  RebuildLayout(scrollRect->Owner());
  co_await NextFrame();
  if (!item) co_return;
  const Vec2 start = scrollRect->Offset(), target = scrollRect->OffsetOf(*item);
  isAnimating = true;
  for (float timer = 0; isAnimating; timer += Time::DeltaTime()) {
    scrollRect->SetOffset(Lerp(start, target, positionCurve(timer)));
    // Tested after the move, so the frame that passes the end still sets the offset: at steps of
    // 0.25 s the default 0.6 s curve is sampled at 0, 0.25, 0.5 and 0.75.
    if (timer >= positionCurve.Duration()) break;
    co_await NextFrame();
  }
  isAnimating = false;
  if (callback) callback();
}

Routine ScrollTo(Ref<ScrollView> view, Ref<Object> item, std::function<void()> callback, float duration) {
  RebuildLayout(view->Owner());
  co_await NextFrame();
  if (!view || !item) co_return;
  co_await Tween(duration, [view, start = view->Offset(), target = view->OffsetOf(*item)](float t) {
    if (view) view->SetOffset(Lerp(start, target, t));
  });
  if (view && callback) callback();
}

}  // namespace game
