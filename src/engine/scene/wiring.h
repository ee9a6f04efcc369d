#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/type_name.h"
#include "engine/data/read.h"
#include "engine/scene/object.h"

namespace engine {

/// The object that `path` names: "." is the scope's own; any other is looked for below it, then below each
/// of its ancestors in turn. Fails when there is none.
Object& ResolveObject(const Node& path, Scope scope);

/// The objects of a list of paths, or the children of Name for "Name/*".
std::vector<Object*> ResolveObjects(const Node& paths, Scope scope);

/// A call to a handler. It is given the value of the event that causes it, if that has one.
using BoundCall = std::function<void(std::span<const Node> eventValues)>;

/// Binds "Handler", "Handler(1, Home)" or "Object.Handler". Without an object it goes to the nearest
/// component at or above the scope that has such a handler. Every object has `SetActive(bool)` and `Destroy`.
BoundCall BindCall(const Node& call, Scope scope, size_t eventValueCount = 0);

namespace detail {

template <class T>
Ref<T> ReferTo(Object& object) {
  if constexpr (std::is_same_v<T, Object>) {
    return object;
  } else {
    return object.GetInChildren<T>();
  }
}

template <class T>
Ref<T> RequireIn(Object& object, const Node& place) {
  const Ref<T> target = ReferTo<T>(object);
  if (!target) place.Fail(object.name + " has no " + TypeName(typeid(T)));
  return target;
}

}  // namespace detail

template <class T>
void ReadValue(const Node& node, Ref<T>& value, Scope scope) {
  value = detail::RequireIn<T>(ResolveObject(node, scope), node);
}

template <class T>
void ReadValue(const Node& node, std::vector<Ref<T>>& value, Scope scope) {
  value.clear();
  for (Object* object : ResolveObjects(node, scope)) value.push_back(detail::RequireIn<T>(*object, node));
}

/// One call or a list of calls.
template <class... Args>
void ReadValue(const Node& node, Event<Args...>& event, Scope scope) {
  for (const Node& call : node.IsList() ? node.children : std::vector{node}) {
    event.Add([bound = BindCall(call, scope, sizeof...(Args)), call](Args... args) {
      bound(std::vector<Node>{call.WithText(fmt::to_string(args))...});
    });
  }
}

}  // namespace engine
