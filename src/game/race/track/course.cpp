/*
 * Builds a track's slope in the scene from the plan that the component itself carries. Awake first
 * turns the plan into a layout, which the later steps read: gates, boosts and other features go
 * under their own parents in the course frame, then both edges are laid along the course line, and
 * the scenery comes last.
 */
#include "game/race/track/course.h"

#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "game/race/gates/slalom_gate.h"
#include "game/race/look/track_dressing.h"

namespace game {
namespace {

constexpr float EDGE_SEGMENT_LENGTH = 14;
constexpr float EDGE_THICKNESS = 6;
/// How far the edges go on above the start, and below the finish for the skier to come to rest.
constexpr float RUN_IN = 14;
constexpr float RUN_OUT = 60;

bool IsBoost(FeatureKind kind) {
  return kind == FeatureKind::StartBoost || kind == FeatureKind::FinishBoost ||
         kind == FeatureKind::DeepSnowBoost;
}

void PlaceGate(const Feature& gate, bool red, Object& parent) {
  const auto placeholder = Instantiate<SlalomGatePlaceholder>(red ? "Race/RedGate" : "Race/BlueGate", parent);
  placeholder->Owner().position = {gate.position, 0};
  placeholder->leftPolePlaceholder->position.x = -gate.size.x / 2;
  placeholder->rightPolePlaceholder->position.x = gate.size.x / 2;
}

/// Stretches the feature's template until its collider has the feature's size.
void PlaceFeature(const Feature& feature, Object& parent) {
  const Ref<Object> object = Instantiate("Race/Features/" + EnumName(feature.kind), parent);
  object->position = {feature.position, 0};
  object->scale = {feature.size / object->Get<Collider2D>()->size, 1};
}

}  // namespace

DESCRIBE(Course) {
  FIELDS(theme, seed, snow, fog, width, gateWidth, bends, run);
}

void Course::Awake() {
  layout = LayOut(*this);
  const Ref<Object> frame = Instantiate("Race/CourseFrame", *this);
  Object& gates = *frame->Find("Slalom Gates");
  Object& boosts = *frame->Find("Boosts");
  Object& features = *frame->Find("Features");
  Object& edges = *frame->Find("Edges");

  for (const Feature& feature : layout.features) {
    if (feature.kind == FeatureKind::Gate) {
      // The colour follows from the number of gates placed so far. As the features come sorted
      // from the top, red and blue alternate down the slope.
      PlaceGate(feature, gates.ChildSpan().size() % 2 == 0, gates);
    } else {
      PlaceFeature(feature, IsBoost(feature.kind) ? boosts : features);
    }
  }
  BuildEdge(-1, edges);
  BuildEdge(1, edges);
  DressTrack(Owner(), layout);
}

void Course::BuildEdge(float side, Object& parent) const {
  const Template edge = Template::Load("Race/Edge");
  const auto pointAt = [&](float y) {
    // Half the thickness puts the inner face, not the middle, at the slope's border: with a half
    // width of 12 the segment is centred 15 from the line.
    return Vec2{layout.line.XAt(y) + side * (layout.halfWidth + EDGE_THICKNESS / 2), y};
  };
  // With the finish at -100 the tops run from 14 to -154, so 13 segments reach down to -168, a
  // little past the run-out.
  for (float y = RUN_IN; y > layout.finishY - RUN_OUT; y -= EDGE_SEGMENT_LENGTH) {
    const Vec2 top = pointAt(y), bottom = pointAt(y - EDGE_SEGMENT_LENGTH);
    const Ref<Collider2D> segment = Instantiate<Collider2D>(edge, parent);
    segment->size = {EDGE_THICKNESS, glm::distance(top, bottom)};
    segment->Owner().position = {(top + bottom) / 2.f, 0};
    // Straight down gives 0 degrees; a bottom that lies 14 below its top and 14 to the right gives
    // 45.
    segment->Owner().rotation =
        FromEuler({0, 0, glm::degrees(std::atan2(bottom.x - top.x, top.y - bottom.y))});
  }
}

}  // namespace game
