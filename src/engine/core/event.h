#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {

/// Calls its listeners in the order of subscription, over a snapshot, and skips those whose owner has died.
/// A listener's failure is logged and the others still run. Listeners may leave out the arguments.
///
///     OnBoost.Add(this, &Skier::BoostSkier);
///     button->onClick.Add(this, [this, index] { Select(index); });
template <class... Args>
class Event {
 public:
  /// `owner` is a component or any other object; `callback` is one of its methods or a function.
  template <class Owner, class Callback>
  void Add(Owner* owner, Callback callback) {
    Listener listener{.owner = owner, .ownerLives = WatchLife(owner)};
    if constexpr (std::is_member_function_pointer_v<Callback>) {
      listener.method = callback;
      listener.call = Adapt(std::bind_front(callback, owner));
    } else {
      listener.call = Adapt(std::move(callback));
    }
    Append(std::move(listener));
  }

  /// A listener that stays until `Clear`.
  template <class Callback>
  void Add(Callback callback) {
    Append({.call = Adapt(std::move(callback))});
  }

  /// Undoes the latest matching `Add`.
  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
      const Method* added = std::any_cast<Method>(&(*listener)->method);
      if ((*listener)->owner != owner || !added || *added != method || !(*listener)->IsDue()) continue;
      (*listener)->removed = true;
      listeners.erase(std::next(listener).base());
      return;
    }
  }

  void RemoveAll(const void* owner) {
    std::erase_if(listeners,
                  [owner](const auto& listener) { return listener->removed = listener->owner == owner; });
  }

  void Clear() { listeners.clear(); }
  bool IsEmpty() const { return listeners.empty(); }

  void Raise(Args... args) const {
    for (const auto snapshot = listeners; const auto& listener : snapshot) {
      if (listener->IsDue()) Guarded([&] { listener->call(args...); });
    }
  }

 private:
  struct Listener {
    const void* owner = nullptr;
    std::function<bool()> ownerLives;
    std::any method;
    std::function<void(Args...)> call;
    bool removed = false;

    // An owner whose life cannot be watched may be gone as soon as it has unsubscribed.
    bool IsDue() const { return ownerLives ? ownerLives() : !removed; }
  };

  template <class Owner>
  static std::function<bool()> WatchLife(Owner* owner) {
    if constexpr (std::derived_from<Owner, Entity>) {
      return [entity = Ref<const Entity>(owner)] { return static_cast<bool>(entity); };
    } else if constexpr (requires { owner->weak_from_this(); }) {
      // Still empty while the owner is being constructed.
      if (auto weak = owner->weak_from_this(); !weak.expired()) return [weak] { return !weak.expired(); };
    }
    return nullptr;
  }

  template <class Callback>
  static std::function<void(Args...)> Adapt(Callback callback) {
    if constexpr (std::invocable<Callback&, Args...>) {
      return callback;
    } else {
      return [callback](Args...) mutable { callback(); };
    }
  }

  void Append(Listener listener) {
    std::erase_if(listeners, [](const auto& old) { return old->ownerLives && !old->ownerLives(); });
    listeners.push_back(std::make_shared<Listener>(std::move(listener)));
  }

  std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace engine
