#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace engine {

/// Anything that a `Ref` can point to. Its life may end before its memory is released: a suspended flow
/// keeps the memory of the component that it is a member of.
class Entity : public std::enable_shared_from_this<Entity> {
 public:
  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() { EndLife(); }

  bool IsAlive() const { return *alive; }

 protected:
  void EndLife() { *alive = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

class DeadReference : public std::logic_error {
 public:
  DeadReference(const std::type_info& pointerType, bool wasSet);
};

/// A handle that tests false once its target is destroyed, and throws when it is followed empty or dead.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), alive(target ? static_cast<const Entity*>(target)->alive : nullptr) {}
  Ref(T& target) : Ref(&target) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or null when there is none or it is dead.
  T* Get() const { return alive && *alive ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }

  T& operator*() const {
    if (!*this) throw DeadReference(typeid(T*), target != nullptr);
    return *target;
  }

  /// The same target as a `U`, or empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

}  // namespace engine
