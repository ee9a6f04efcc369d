#pragma once

#include <memory>
#include <string>

#include "engine/core/type_name.h"
#include "engine/data/node.h"
#include "engine/scene/object.h"

namespace engine {

/// A tree of objects and components, ready to be instantiated. docs/templates.md describes the format.
class Template {
 public:
  /// No template. It tests false.
  Template() = default;

  /// assets/templates/<name>.yaml. Throws a `DataError` when it is missing or broken.
  static Template Load(const std::string& name);
  static bool Exists(const std::string& name);
  static Template LoadFile(const std::string& path);
  /// A template's name, or an object written in place.
  static Template FromNode(const Node& node);
  /// Forgets the templates read so far that nothing else holds, such as the last scene's. They are read
  /// again when next asked for.
  static void ForgetUnheld();

  explicit operator bool() const { return tree != nullptr; }

  /// Builds the objects under `parent`. With `active` they wake inside this call, unless authored inactive.
  Ref<Object> Instantiate(ParentObject parent, bool active) const;
  /// Builds only the root's children, as a scene does.
  void InstantiateChildren(Object& parent) const;

 private:
  explicit Template(Node tree) : tree(std::make_shared<const Node>(std::move(tree))) {}

  struct Unwired;
  std::shared_ptr<Object> Build() const;
  static void BuildObject(Object& object, const Node& node, std::vector<Unwired>& unwired);

  std::shared_ptr<const Node> tree;
};

namespace detail {
template <class T>
Ref<T> RootAs(const Ref<Object>& root) {
  if constexpr (std::is_same_v<T, Object>) {
    return root;
  } else {
    if (Ref<T> component = root->GetInChildren<T>()) return component;
    root->Destroy();
    throw DataError("The template " + root->name + " has no " + TypeName(typeid(T)));
  }
}
}  // namespace detail

/// A new instance under `parent`, or at the top of the active scene; with `T`, that component of it.
template <class T = Object>
Ref<T> Instantiate(const Template& source, ParentObject parent = {}) {
  return detail::RootAs<T>(source.Instantiate(parent, true));
}

template <class T = Object>
Ref<T> Instantiate(const std::string& templateName, ParentObject parent = {}) {
  return Instantiate<T>(Template::Load(templateName), parent);
}

/// A new instance that runs nothing until it is activated.
template <class T = Object>
Ref<T> InstantiateInactive(const Template& source, ParentObject parent = {}) {
  return detail::RootAs<T>(source.Instantiate(parent, false));
}

}  // namespace engine
