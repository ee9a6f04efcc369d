/*
 * Turns `DESCRIBE` blocks into entries of the component registry. Each block defines a static
 * whose initialiser registers the class, which runs its `Describe` and then those of its bases to
 * fill one `ComponentType`. The field macros store an address function and a shared codec for the
 * field's C++ type, while the handler macro stores a binder that reads arguments from nodes and
 * returns a call. Templates decide at compile time which abilities a codec has.
 */
#pragma once

#include <tuple>

#include "engine/scene/component_type.h"
#include "engine/scene/wiring.h"

/// Tells templates about a `COMPONENT` class, in its source file. Those of its base class are inherited.
///
///     DESCRIBE(ModalWindow) {
///       FIELDS(bodyText, firstButton);
///       OPTIONAL_FIELDS(headerText);
///       HANDLERS(FirstButton, SetAnimState);
///     }
#define DESCRIBE(Class)                                                                                 \
  [[maybe_unused]] static const bool IS_REGISTERED_##Class = ::engine::detail::Register<Class>(#Class); \
  void Class::Describe([[maybe_unused]] ::engine::ComponentType& type)

/// Fields that templates may set. A `Ref` must be wired: by the template, to the object below that has the
/// field's name, or to a fitting component of the same object.
#define FIELDS(...) FOR_EACH(DESCRIBE_REQUIRED_FIELD, __VA_ARGS__) static_assert(true)
/// Like `FIELDS`, but a `Ref` may stay empty.
#define OPTIONAL_FIELDS(...) FOR_EACH(DESCRIBE_OPTIONAL_FIELD, __VA_ARGS__) static_assert(true)
/// Methods that buttons and animation events may call.
#define HANDLERS(...) FOR_EACH(DESCRIBE_HANDLER, __VA_ARGS__) static_assert(true)

#define DESCRIBE_REQUIRED_FIELD(field) DESCRIBE_FIELD(field, true)
#define DESCRIBE_OPTIONAL_FIELD(field) DESCRIBE_FIELD(field, false)
// Works only inside a `DESCRIBE` body, where `type` and `Self` are in scope. The lambda captures
// nothing, so it converts to the plain function pointer that `FieldInfo` holds.
#define DESCRIBE_FIELD(field, required)                                                                \
  type.fields.push_back({#field,                                                                       \
                         [](::engine::Component& c) -> void* { return &static_cast<Self&>(c).field; }, \
                         &::engine::detail::CODEC<decltype(Self::field)>, required});
#define DESCRIBE_HANDLER(method) \
  type.handlers.push_back(::engine::detail::MakeHandler<Self>(#method, &Self::method));

namespace engine::detail {

// An object below with the field's name comes first: since `Find` ignores case, `bodyText` is
// wired to an object named "BodyText". Only a field that is still empty falls back to a component
// on the same object, and a reference to an `Object` has no such fallback.
template <class T>
bool WireByName(std::string_view name, Ref<T>& field, Scope scope) {
  if (const Ref<Object> named = scope.object->Find(name)) field = ReferTo<T>(*named);
  if constexpr (!std::is_same_v<T, Object>) {
    if (!field) field = scope.object->Get<T>();
  }
  return static_cast<bool>(field);
}

// A count of 0 marks a type that cannot be blended, such as bool or a string, and `MakeCodec` then
// leaves the number functions null.
template <class T>
constexpr int NumberCount() {
  if (std::is_same_v<T, float> || std::is_same_v<T, int>) return 1;
  if (std::is_same_v<T, Vec2>) return 2;
  if (std::is_same_v<T, Vec3>) return 3;
  return std::is_same_v<T, Vec4> || std::is_same_v<T, Color> ? 4 : 0;
}

// A single number fills all four places, though only x is read back. A shorter vector is padded
// with zeros: (1, 2) becomes (1, 2, 0, 0).
template <class T>
Vec4 ToNumbers(const T& value) {
  if constexpr (std::is_same_v<T, Color>) {
    return value.ToVec4();
  } else if constexpr (std::is_arithmetic_v<T>) {
    return Vec4(static_cast<float>(value));
  } else {
    Vec4 numbers(0);
    for (int i = 0; i < T::length(); ++i) numbers[i] = value[i];
    return numbers;
  }
}

template <class T>
T FromNumbers(Vec4 numbers) {
  if constexpr (std::is_same_v<T, Color>) {
    return Color::FromVec4(numbers);
  } else if constexpr (std::is_arithmetic_v<T>) {
    // Whole numbers are rounded, not cut off, so a blend from 1 to 2 that has reached 1.75 gives
    // 2.
    return std::is_integral_v<T> ? RoundToInt(numbers.x) : numbers.x;
  } else {
    return T(numbers);
  }
}

template <class T>
constexpr FieldCodec MakeCodec() {
  FieldCodec codec{
      .read = [](const Node& node, void* field, Scope scope) { Read(node, *static_cast<T*>(field), scope); },
      .numberCount = NumberCount<T>()};
  if constexpr (IS_A<T, Ref>) {
    codec.wireByName = [](std::string_view name, void* field, Scope scope) {
      return WireByName(name, *static_cast<T*>(field), scope);
    };
  } else if constexpr (NumberCount<T>() > 0) {
    codec.getNumbers = [](const void* field) { return ToNumbers(*static_cast<const T*>(field)); };
    codec.setNumbers = [](void* field, Vec4 numbers) { *static_cast<T*>(field) = FromNumbers<T>(numbers); };
  }
  return codec;
}

// One constant for each type, with a lasting address, so every `FieldInfo` of that type can point
// to it.
template <class T>
inline constexpr FieldCodec CODEC = MakeCodec<T>();

template <class Self, class... Args, class Method>
HandlerInfo MakeHandlerTaking(std::string_view name, Method method) {
  return {name, sizeof...(Args),
          [method](Component& component, [[maybe_unused]] std::span<const Node> nodes,
                   [[maybe_unused]] Scope scope) -> std::function<void()> {
            [[maybe_unused]] size_t next = 0;
            // The braces matter: they evaluate the reads from left to right, so the first
            // parameter takes node 0 and the second node 1. In parentheses the order would be
            // unspecified. The caller must pass at least `argumentCount` nodes.
            std::tuple<Self*, Args...> call{static_cast<Self*>(&component),
                                            ReadAs<Args>(nodes[next++], scope)...};
            // The values are copied into the call, so it can run repeatedly without the nodes. It
            // holds a plain pointer to the component, which must still exist whenever the call is
            // made.
            return [method, call] { std::apply(method, call); };
          }};
}

// `Class` is deduced apart from `Self` because an inherited method's pointer names the base that
// declares it.
template <class Self, class Result, class Class, class... Args>
HandlerInfo MakeHandler(std::string_view name, Result (Class::*method)(Args...)) {
  static_assert(!std::is_same_v<Result, Routine>, "A routine must be started: bind a method that does");
  return MakeHandlerTaking<Self, std::remove_cvref_t<Args>...>(name, method);
}

template <class Self, class Result, class Class, class... Args>
HandlerInfo MakeHandler(std::string_view name, Result (Class::*method)(Args...) const) {
  return MakeHandlerTaking<Self, std::remove_cvref_t<Args>...>(name, method);
}

template <class Self, class Result, class... Args>
HandlerInfo MakeHandler(std::string_view name, Result (*function)(Args...)) {
  // A static method has no use for the component, so the wrapper takes the pointer and drops it.
  return MakeHandlerTaking<Self, std::remove_cvref_t<Args>...>(
      name, [function](Self*, const std::remove_cvref_t<Args>&... args) { function(args...); });
}

template <class T>
void DescribeWithBases(ComponentType& type) {
  T::Describe(type);
  // Going through `Base::Self` skips a base without its own `COMPONENT` line and lands on the
  // nearest ancestor that has one.
  if constexpr (requires { typename T::Base; }) DescribeWithBases<typename T::Base::Self>(type);
}

template <class T>
bool Register(std::string_view name) {
  // Without that line `Self` is inherited and names the parent, which would describe the wrong
  // class.
  static_assert(std::is_same_v<typename T::Self, T>, "The class needs a COMPONENT line");
  ComponentType::Factory factory = nullptr;
  // An abstract class gets no factory: `WorldComponent` leaves `Draw` pure, so it is registered
  // for its fields but cannot be created by name.
  if constexpr (std::is_default_constructible_v<T>) {
    factory = [](Object& object) -> Component& { return *object.Add<T>(); };
  }
  return ComponentType::Register(name, typeid(T), factory, DescribeWithBases<T>);
}

}  // namespace engine::detail
