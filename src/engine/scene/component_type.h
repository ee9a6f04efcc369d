#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/data/read.h"
#include "engine/scene/component.h"

namespace engine {

/// What can be done with a field of some C++ type, given its address.
struct FieldCodec {
  void (*read)(const Node& node, void* field, Scope scope);
  /// For references: wires a field that the template does not mention. False when nothing fits.
  bool (*wireByName)(std::string_view name, void* field, Scope scope);
  /// For numbers, vectors and colours, which animators blend: how many numbers the value has.
  int numberCount;
  Vec4 (*getNumbers)(const void* field);
  void (*setNumbers)(void* field, Vec4 numbers);
};

struct FieldInfo {
  std::string_view name;
  void* (*address)(Component& component);
  const FieldCodec* codec;
  bool required;
};

struct HandlerInfo {
  std::string_view name;
  size_t argumentCount;
  /// Reads the arguments now, and gives the call to make later.
  std::function<std::function<void()>(Component&, std::span<const Node>, Scope)> bind;
};

/// What templates and animators know of a component class. `DESCRIBE` fills it in.
class ComponentType {
 public:
  using Factory = Component& (*)(Object&);

  static bool Register(std::string_view name, const std::type_info& id, Factory factory,
                       void (*describe)(ComponentType&));
  static const ComponentType* Find(std::string_view name);
  /// The type that the entry's key names. Fails when there is none.
  static const ComponentType& Named(const Node& entry);
  /// Null for a class that has no `DESCRIBE`.
  static const ComponentType* Of(const Component& component);

  std::string_view Name() const { return name; }
  const FieldInfo* FindField(std::string_view field) const;
  const HandlerInfo* FindHandler(std::string_view handler) const;
  std::string FirstFieldName(const Node& place) const;

  Component& AddTo(Object& object) const { return factory(object); }
  /// Reads the authored `values` into `component`, and finds the references that they leave out.
  void Wire(Component& component, const Node& values) const;

  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;

 private:
  std::string_view name;
  Factory factory = nullptr;
};

}  // namespace engine
