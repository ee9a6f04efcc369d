/*
 * Holds the registry of component types and applies authored values to components. Types register
 * during static initialisation and are later found by name, for templates, or by C++ class. `Wire`
 * then uses the field descriptions to read values into a component and to find the references that
 * the values leave out.
 */
#include "engine/scene/component_type.h"

#include <map>
#include <typeindex>

#include <fmt/format.h>

namespace engine {
namespace {

struct Registry {
  std::map<std::string_view, ComponentType> byName;
  std::map<std::type_index, const ComponentType*> byId;
};

// Filled by the initialisers of other files' statics.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// The first match wins. A class lists its own entries before those of its bases, so its own entry
// hides an inherited one of the same name.
template <class Info>
const Info* FindNamed(const std::vector<Info>& infos, std::string_view name) {
  const auto info = std::ranges::find(infos, name, &Info::name);
  return info == infos.end() ? nullptr : &*info;
}

}  // namespace

bool ComponentType::Register(std::string_view name, const std::type_info& id, Factory factory,
                             void (*describe)(ComponentType&)) {
  // Map nodes never move, so the pointer kept in `byId` stays valid as more types register. A new
  // entry has an empty name, which is how a duplicate is told apart. The name is held as a view,
  // so its text must outlive the registry.
  ComponentType& type = TheRegistry().byName[name];
  if (!type.name.empty()) throw std::logic_error(fmt::format("Two components are named {}", name));
  type.name = name;
  type.factory = factory;
  describe(type);
  TheRegistry().byId[id] = &type;
  return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto type = TheRegistry().byName.find(name);
  return type == TheRegistry().byName.end() ? nullptr : &type->second;
}

const ComponentType& ComponentType::Named(const Node& entry) {
  const ComponentType* type = Find(entry.key);
  // A type without a factory can be described but not created, so it fails here like an unknown
  // name.
  if (!type || !type->factory) entry.Fail("no such component");
  return *type;
}

const ComponentType* ComponentType::Of(const Component& component) {
  const auto type = TheRegistry().byId.find(typeid(component));
  return type == TheRegistry().byId.end() ? nullptr : type->second;
}

const FieldInfo* ComponentType::FindField(std::string_view field) const {
  return FindNamed(fields, field);
}

const HandlerInfo* ComponentType::FindHandler(std::string_view handler) const {
  return FindNamed(handlers, handler);
}

std::string ComponentType::FirstFieldName(const Node& place) const {
  if (fields.empty()) place.Fail("the component has no fields");
  return std::string(fields.front().name);
}

void ComponentType::Wire(Component& component, const Node& values) const {
  const Scope scope{&component.Owner()};
  for (const Node& value : values.Entries()) {
    const FieldInfo* field = FindField(value.key);
    if (!field && value.key != "enabled") value.Fail(fmt::format("{} has no such field", name));
    if (value.IsNull()) continue;
    field ? field->codec->read(value, field->address(component), scope)
          : component.SetEnabled(ReadAs<bool>(value));
  }
  // Runs after all authored values are read, and touches only reference fields that the values do
  // not mention.
  for (const FieldInfo& field : fields) {
    if (!field.codec->wireByName || values.Find(field.name)) continue;
    if (!field.codec->wireByName(field.name, field.address(component), scope) && field.required) {
      values.Fail(fmt::format("\"{}\" is not set, and no fitting object below has that name", field.name));
    }
  }
}

}  // namespace engine
