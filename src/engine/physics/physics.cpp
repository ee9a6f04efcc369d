/*
 * Finds where colliders with a body overlap resting ones, and turns that into listener calls and
 * pushes. A step drops dead handles, rebuilds the list of touching pairs from the current
 * placements, and compares it with the list of the step before to tell new touches from lasting
 * and ended ones. Exits are told first, then triggers and solids are handled in the order in which
 * the pairs were found. Cast uses the same search for nearby surfaces but leaves the pairs alone.
 */
#include "engine/physics/physics.h"

#include "engine/core/log.h"

namespace engine::Physics {
namespace {

struct Pair {
  Ref<Collider2D> mover;
  Ref<Collider2D> surface;
  ContactPoint2D contact;

  // The contact is left out, since it shifts from step to step while the touch remains the same
  // one.
  bool operator==(const Pair& other) const { return mover == other.mover && surface == other.surface; }
};

/// In the order of their first enabling.
std::vector<Ref<Collider2D>> colliders;
// Kept from one step to the next, as the only record of what touched before.
std::vector<Pair> touching;

/// Rules colliders out by their bounding circles. Any object may move at any time without saying so, so
/// nothing is kept between steps; a few hundred circles that mostly share a parent cost microseconds.
class NearFilter {
 public:
  NearFilter(Vec2 center, float radius) : center(center), radius(radius) {}

  // Errs towards admitting. A box of size 2 by 1 at scale 1 gets (2 + 1) / 2 = 1.5 as its bound,
  // while its true half diagonal is about 1.12. The larger scale of the two axes is taken for the
  // same reason.
  bool Admits(const Collider2D& collider) {
    const Object& object = collider.Owner();
    FollowParent(object);
    const float scale = parentScale * std::max(std::abs(object.scale.x), std::abs(object.scale.y));
    const float reach = radius + scale * (Span(collider.size) / 2 + Span(collider.offset));
    const Vec3 local = object.position + object.offset;
    const float y = parentMatrix[0].y * local.x + parentMatrix[1].y * local.y + parentMatrix[2].y * local.z;
    // The vertical distance alone can exceed the reach, which spares the full transform.
    if (std::abs(y + parentMatrix[3].y - center.y) > reach) return false;
    return glm::distance(Vec2(parentMatrix * Vec4(local, 1)), center) <= reach;
  }

  /// At least the length of `v`.
  static float Span(Vec2 v) { return std::abs(v.x) + std::abs(v.y); }

 private:
  void FollowParent(const Object& object) {
    const Object* next = object.Parent().Get();
    // Siblings in a row share one WorldMatrix call. The initial null parent goes with the identity
    // matrix, so objects without a parent need no special start.
    if (std::exchange(parent, next) == next) return;
    parentMatrix = parent ? parent->WorldMatrix() : Mat4(1);
    parentScale = std::max(glm::length(parentMatrix[0]), glm::length(parentMatrix[1]));
  }

  Vec2 center;
  float radius;
  const Object* parent = nullptr;
  Mat4 parentMatrix{1};
  float parentScale = 1;
};

/// The resting colliders that may be within `margin` of `shape`.
std::vector<Ref<Collider2D>> SurfacesNear(const Shape& shape, float margin) {
  NearFilter filter(shape.center, NearFilter::Span(shape.size) / 2 + margin);
  std::vector<Ref<Collider2D>> near;
  for (const Ref<Collider2D>& handle : colliders) {
    const Collider2D* collider = handle.Get();
    // Cast may run between steps, when the list can still hold handles of destroyed colliders,
    // hence the null check.
    if (collider && collider->IsActiveAndEnabled() && !collider->body && filter.Admits(*collider)) {
      near.push_back(handle);
    }
  }
  return near;
}

std::vector<Pair> FindPairs() {
  std::vector<Pair> pairs;
  for (const Ref<Collider2D>& mover : colliders) {
    // No null check is needed here, because Step erases dead handles right before it calls this.
    if (const Collider2D* collider = mover.Get(); !collider->body || !collider->IsActiveAndEnabled())
      continue;
    const Shape shape = mover->WorldShape();
    for (const Ref<Collider2D>& surface : SurfacesNear(shape, 0)) {
      if (const auto contact = FindContact(shape, surface->WorldShape())) {
        pairs.push_back({mover, surface, *contact});
      }
    }
  }
  return pairs;
}

void Notify(const Pair& pair, const auto& callback) {
  // A pair from the step before may have lost its mover or surface since then, and such a pair
  // ends without a call.
  if (!pair.mover || !pair.surface) return;
  const auto components = pair.surface->Owner().Components();
  // Iterates over a copy, because a callback may add or remove components of this very object.
  for (const auto& component : std::vector(components.begin(), components.end())) {
    auto* listener = dynamic_cast<ContactListener*>(component.get());
    if (listener && listener->IsActiveAndEnabled()) Guarded([&] { callback(*listener, *pair.mover); });
  }
}

void ReportTrigger(const Pair& pair, bool isNew) {
  Notify(pair, std::mem_fn(isNew ? &ContactListener::OnTriggerEnter : &ContactListener::OnTriggerStay));
}

void ResolveCollision(const Pair& pair, bool isNew) {
  if (isNew) {
    Notify(pair, [&](ContactListener& listener, Collider2D& mover) {
      listener.OnCollisionEnter(mover, pair.contact);
    });
  }
  // The listener may have taken the solid away, and an earlier push may have freed the body already.
  if (!pair.surface->IsActiveAndEnabled()) return;
  // The contact is measured again instead of taken from the pair, since earlier pushes in this
  // step may have moved the body. A normal of (0, 1) with a depth of 0.1 lifts it by 0.1.
  if (const auto contact = FindContact(pair.mover->WorldShape(), pair.surface->WorldShape())) {
    Object& body = *pair.mover->body;
    body.SetWorldPosition(body.WorldPosition() + Vec3(contact->normal * contact->depth, 0));
  }
}

}  // namespace

std::vector<CastHit> Cast(const Shape& shape, Vec2 travel) {
  std::vector<CastHit> hits;
  // Nothing farther away than the length of the travel can be reached, so that length is the
  // margin.
  for (const Ref<Collider2D>& surface : SurfacesNear(shape, glm::length(travel))) {
    if (const auto fraction = Sweep(shape, travel, surface->WorldShape()))
      hits.push_back({surface, *fraction});
  }
  // Surfaces at an equal fraction stay in the order of their enabling.
  std::ranges::stable_sort(hits, {}, &CastHit::fraction);
  return hits;
}

void Add(Collider2D& collider) {
  const auto isThis = [&](const Ref<Collider2D>& known) { return known.Get() == &collider; };
  // A collider stays listed while it is disabled and comes here again when enabled, so without
  // this search it would be listed twice.
  if (std::ranges::none_of(colliders, isThis)) colliders.emplace_back(collider);
}

void Step() {
  std::erase_if(colliders, [](const Ref<Collider2D>& collider) { return !collider; });
  // FindPairs has finished before the exchange happens, so `before` gets the old pairs and
  // `touching` the new ones.
  const std::vector<Pair> before = std::exchange(touching, FindPairs());
  const auto among = [](const std::vector<Pair>& pairs, const Pair& pair) {
    return std::find(pairs.begin(), pairs.end(), pair) != pairs.end();
  };

  for (const Pair& pair : before) {
    // The end of a touch with a solid is not reported.
    if (pair.surface && pair.surface->isTrigger && !among(touching, pair)) {
      Notify(pair, std::mem_fn(&ContactListener::OnTriggerExit));
    }
  }
  for (const Pair& pair : touching) {
    (pair.surface->isTrigger ? ReportTrigger : ResolveCollision)(pair, !among(before, pair));
  }
}

}  // namespace engine::Physics
