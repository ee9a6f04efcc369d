/*
 * Turns written calls such as "Door.Open(1)" into functions that can be kept and called later.
 * BindCall splits the text, resolves the object, looks for a component with that handler there or
 * above, and falls back on the built-in calls. Objects and handlers are looked up while binding,
 * so a wrong name fails then and not when the event fires. The bound functions hold a Ref to their
 * target and test it at each call, doing nothing once it is empty.
 */
#include "engine/scene/wiring.h"

#include "engine/scene/component_type.h"

namespace engine {
namespace {

struct Call {
  std::string object;
  std::string handler;
  std::vector<Node> arguments;
};

Call ParseCall(const Node& node) {
  Call call;
  std::string_view text = node.Text();
  if (const size_t open = text.find('('); open != std::string_view::npos) {
    if (!text.ends_with(')')) node.Fail("the arguments are never closed (quote a call that has commas)");
    // For "Open(1)", `open` is 4 and the size 7, which leaves 7 - 4 - 2 = 1 character between the
    // brackets.
    const std::string_view list = text.substr(open + 1, text.size() - open - 2);
    for (const auto argument : Split(list, ',')) {
      if (!list.empty()) call.arguments.push_back(node.WithText(std::string(Trim(argument))));
    }
    // The arguments go before the dot is searched for, or the one in "Open(0.5)" would be taken
    // for the end of an object's name.
    text = text.substr(0, open);
  }
  const size_t dot = text.rfind('.');
  if (dot != std::string_view::npos) call.object = text.substr(0, dot);
  // Without a dot, npos + 1 wraps to 0 and the whole text is the handler.
  call.handler = text.substr(dot + 1);
  return call;
}

BoundCall BindHandler(Component& component, const HandlerInfo& handler, const Call& call, const Node& node,
                      Scope scope, size_t eventValueCount) {
  const Ref<Component> target = component;
  // Enough written arguments are bound once, here, and the event's values are ignored.
  if (call.arguments.size() == handler.argumentCount) {
    return [target, bound = handler.bind(component, call.arguments, scope)](std::span<const Node>) {
      if (target) bound();
    };
  }
  if (call.arguments.size() + eventValueCount != handler.argumentCount) {
    node.Fail(fmt::format("{} takes {} arguments", call.handler, handler.argumentCount));
  }
  // The event's values fill the last places: a handler of two arguments with one written takes one
  // from the event. `handler` is held by reference, so it must outlive the returned call.
  return [target, &handler, written = call.arguments,
          caller = Ref<Object>(scope.object)](std::span<const Node> eventValues) {
    auto arguments = written;
    arguments.insert(arguments.end(), eventValues.begin(), eventValues.end());
    if (target) handler.bind(*target, arguments, {caller.Get()})();
  };
}

// Returns an empty function when nothing matches, which lets BindCall go on to its own failure.
BoundCall BindBuiltIn(Ref<Object> object, const Call& call, size_t eventValueCount) {
  if (call.handler == "Destroy") {
    return [object](std::span<const Node>) {
      if (object) object->Destroy();
    };
  }
  if (call.handler != "SetActive" || call.arguments.size() + eventValueCount == 0) return nullptr;
  // A written value is read now and wins over the event's.
  const auto written = call.arguments.empty() ? std::nullopt : std::optional(ReadAs<bool>(call.arguments[0]));
  return [object, written](std::span<const Node> eventValues) {
    if (object) object->SetActive(written ? *written : ReadAs<bool>(eventValues.front()));
  };
}

}  // namespace

Object& ResolveObject(const Node& path, Scope scope) {
  if (!scope.object) path.Fail("objects can only be named inside a template");
  if (path.Text() == ".") return *scope.object;
  // The nearest match wins: what lies below a holder is tried before the holder's own name, and
  // then its parent.
  for (Ref<Object> holder = scope.object; holder; holder = holder->Parent()) {
    if (const Ref<Object> found = holder->Find(path.text)) return *found;
    if (EqualsIgnoringCase(holder->name, path.text)) return *holder;
  }
  path.Fail(fmt::format("there is no object \"{}\"", path.text));
}

std::vector<Object*> ResolveObjects(const Node& paths, Scope scope) {
  std::vector<Object*> objects;
  for (const Node& path : paths.IsList() ? paths.children : std::vector{paths}) {
    if (!path.Text().ends_with("/*")) {
      objects.push_back(&ResolveObject(path, scope));
      continue;
    }
    const Object& holder = ResolveObject(path.WithText(path.text.substr(0, path.text.size() - 2)), scope);
    for (const auto& child : holder.ChildSpan()) objects.push_back(child.get());
  }
  return objects;
}

BoundCall BindCall(const Node& node, Scope scope, size_t eventValueCount) {
  const Call call = ParseCall(node);
  Object& first = ResolveObject(node.WithText(call.object.empty() ? "." : call.object), scope);
  // A named object is the only one tried, as the loop then ends after one round.
  for (Ref<Object> object = first; object; object = call.object.empty() ? object->Parent() : nullptr) {
    for (const auto& component : object->Components()) {
      const ComponentType* type = ComponentType::Of(*component);
      if (const HandlerInfo* handler = type ? type->FindHandler(call.handler) : nullptr) {
        return BindHandler(*component, *handler, call, node, scope, eventValueCount);
      }
    }
  }
  // Components come first, so one with its own "Destroy" handler replaces the built-in.
  if (BoundCall builtIn = BindBuiltIn(first, call, eventValueCount)) return builtIn;
  node.Fail(fmt::format("nothing has the handler \"{}\"", node.text));
}

}  // namespace engine
