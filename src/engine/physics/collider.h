#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/object.h"

namespace engine {

/// An area that follows its object. Those with a `body` move and are tested against those without one.
class Collider2D : public Component {
  COMPONENT(Collider2D, Component)

 public:
  Shape::Kind shape = Shape::Kind::Box;
  Vec2 size{1, 1};
  Vec2 offset{0, 0};
  /// A trigger only reports what is inside it; anything else is solid.
  bool isTrigger = false;
  /// The object, this one or one above it, that solids push back.
  Ref<Object> body;

  Shape WorldShape() const;

  void OnEnable() override;
};

/// Hears of what happens to the `Collider2D` of its object, for as long as it is active and enabled.
class ContactListener : public Component {
  COMPONENT(ContactListener, Component)

 public:
  virtual void OnTriggerEnter(Collider2D& /*mover*/) {}
  /// In every further step that the mover spends inside.
  virtual void OnTriggerStay(Collider2D& /*mover*/) {}
  /// Also when either collider was switched off.
  virtual void OnTriggerExit(Collider2D& /*mover*/) {}
  virtual void OnCollisionEnter(Collider2D& /*mover*/, const ContactPoint2D& /*contact*/) {}
};

}  // namespace engine
