/*
 * Gives an operation typed access to its JSON arguments: `Find` looks one up and checks its type,
 * the optional getters return its result, and the required ones throw when it is empty.
 */
#include "local_server/core/context.h"

namespace local_server {
namespace {

bool IsInt(const Json& value) {
  // Compared as a double, so that taking the absolute value cannot overflow. 2147483647 passes and
  // 2147483648 does not; the bound is symmetric, so -2147483648 is refused too.
  return value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
}

template <class Type>
std::optional<Type> Find(const Json& arguments, const char* name, auto hasType) {
  const auto value = arguments.find(name);
  // An explicit null counts as absent, so a required argument sent as null is reported as missing,
  // not as of the wrong type.
  if (value == arguments.end() || value->is_null()) return std::nullopt;
  if (!std::invoke(hasType, *value)) throw RequestError(fmt::format("Argument {} has the wrong type", name));
  return value->get<Type>();
}

template <class Type>
Type Required(std::optional<Type> value, const char* name) {
  if (!value) throw RequestError(fmt::format("Argument {} is missing", name));
  return std::move(*value);
}

}  // namespace

int Call::Int(const char* name) const {
  return Required(OptionalInt(name), name);
}

bool Call::Bool(const char* name) const {
  return Required(OptionalBool(name), name);
}

std::string Call::Text(const char* name) const {
  return Required(OptionalText(name), name);
}

std::optional<int> Call::OptionalInt(const char* name) const {
  return Find<int>(arguments, name, IsInt);
}

std::optional<bool> Call::OptionalBool(const char* name) const {
  return Find<bool>(arguments, name, &Json::is_boolean);
}

std::optional<std::string> Call::OptionalText(const char* name) const {
  return Find<std::string>(arguments, name, &Json::is_string);
}

}  // namespace local_server
