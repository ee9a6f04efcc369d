/*
 * Works out where each feature of a track plan lies. PlaceAlongLine walks the placements with a
 * running y and leaves x as an offset from the course line. LayOut then finds the finish, whose
 * depth sets the length of that line, and only after that can it turn the offsets into positions.
 */
#include "game/race/track/track_plan.h"

#include <stdexcept>

namespace game {
namespace {

using engine::Vec2;
using enum FeatureKind;

/// Well above the travel of one step at the highest boosted speed.
constexpr float LINE_THICKNESS = 2;
/// How far lines reach past the edges of the slope.
constexpr float LINE_OVERHANG = 4;

Vec2 UsualSize(FeatureKind kind, const TrackPlan& plan) {
  const float span = plan.width + 2 * LINE_OVERHANG;
  switch (kind) {
    case Gate:
      return {plan.gateWidth, 0};
    case Ice:
    case DeepSnow:
    case Groomed:
      return {9, 16};
    case Snag:
      return {6, 1};
    case Drum:
    case Bump:
      return {3, 2};
    case SmallBridge:
    case RockJump:
      return {6, 2};
    case Bridge:
    case LongJump:
      return {9, 2};
    case SlowMotion:
      return {span, 8};
    case Tree:
      return {1.2f, 1.2f};
    case Rock:
      return {2.2f, 1.8f};
    case Barrier:
      return {5, 0.5f};
    case Cabin:
      return {5, 4};
    case Tunnel:
      return {12, 14};
    case StartBoost:
    case FinishBoost:
    case DeepSnowBoost:
      return {3.5f, 3};
    case Split:
    case Checkpoint:
    case Finish:
      return {span, LINE_THICKNESS};
  }
  return {};
}

/// The features with their offsets from the course line, which is known only once the finish is.
std::vector<Feature> PlaceAlongLine(const TrackPlan& plan) {
  std::vector<Feature> features;
  float y = 0;
  for (const Placement& placement : plan.run) {
    Vec2 size = UsualSize(placement.put, plan);
    if (placement.width > 0) size.x = placement.width;
    if (placement.length > 0) size.y = placement.length;
    for (const float x : placement.x) {
      // Each copy moves the running y, so an `after` of 20 with two entries in `x` gives -20 and
      // -40. An `ahead` of 5 puts them at -25 and -45, yet the next placement still counts from
      // -40.
      y -= placement.after;
      features.push_back({placement.put, {x, y - placement.ahead}, size});
    }
  }
  // `ahead` can put a feature below later ones, so the plan's own order need not run from the top
  // down. Features at the same height keep their plan order.
  std::ranges::stable_sort(features, std::greater{},
                           [](const Feature& feature) { return feature.position.y; });
  return features;
}

}  // namespace

TrackLayout LayOut(const TrackPlan& plan) {
  TrackLayout layout{.theme = plan.theme,
                     .seed = static_cast<unsigned>(plan.seed),
                     .snow = plan.snow,
                     .fog = plan.fog,
                     .halfWidth = plan.width / 2,
                     .features = PlaceAlongLine(plan)};
  if (std::ranges::count(layout.features, Finish, &Feature::kind) != 1) {
    throw std::invalid_argument("A track needs exactly one Finish");
  }
  layout.finishY = std::ranges::find(layout.features, Finish, &Feature::kind)->position.y;
  // Downhill is negative, so the sign turns the finish into a length.
  layout.line = CourseLine(plan.bends, -layout.finishY);
  for (Feature& feature : layout.features) feature.position.x += layout.line.XAt(feature.position.y);
  return layout;
}

bool IsLine(FeatureKind kind) {
  return kind == Split || kind == Checkpoint || kind == Finish;
}

bool IsObstacle(FeatureKind kind) {
  return kind == Tree || kind == Rock || kind == Barrier || kind == Cabin;
}

}  // namespace game
