#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/core/ref.h"

namespace engine {

class ComponentType;
class Object;

/// Opens the body of a component class that templates can name. Its source file holds the matching
/// `DESCRIBE`.
#define COMPONENT(Class, Parent)                       \
 public:                                               \
  using Self = Class;                                  \
  using Base = Parent;                                 \
  static void Describe(::engine::ComponentType& type); \
                                                       \
 private:

/// A piece of behaviour attached to an object. The engine calls it back, and logs whatever a callback throws.
class Component : public Entity {
 public:
  using Self = Component;
  static void Describe(ComponentType&) {}

  /// Once, when the object first becomes active. Fields are wired, and nothing of the subtree is enabled yet.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  /// Between the frame's routines and its late updates.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only for a component that has woken.
  virtual void OnDestroy() {}
  /// The window was minimised (true) or restored (false).
  virtual void OnApplicationPause(bool /*paused*/) {}

  /// The object that this component is attached to. Throws once that is destroyed.
  Object& Owner() const { return *owner; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const { return running; }

  // Shorthands for the same calls on `Owner()`.
  void SetActive(bool active);
  void DestroyObject();
  template <class T>
  Ref<T> Get() const;
  template <class T>
  Ref<T> GetInChildren() const;
  template <class T>
  Ref<T> GetInParents() const;

  /// Runs `routine` to its first wait. It stops when the object is deactivated or destroyed, and does not
  /// start while the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 private:
  friend class Object;
  friend class Updater;

  void Wake();
  /// Calls `OnEnable` or `OnDisable` if the component's state has changed.
  void Refresh();
  void Dispose();

  Ref<Object> owner;
  std::vector<RoutineHandle> routines;
  /// One bit for each `Updater::Phase` whose callback the class overrides.
  unsigned phases = 0;
  bool enabled = true;
  bool awake = false;
  bool running = false;
  bool started = false;
  bool listed = false;
};

}  // namespace engine
