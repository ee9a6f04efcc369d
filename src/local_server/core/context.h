#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "local_server/core/random.h"
#include "local_server/core/store.h"
#include "local_server/settings.h"
#include "local_server/world/world.h"

namespace local_server {

class Features;

/// Unix time, or a duration.
using Seconds = std::int64_t;
constexpr Seconds HOUR = 3600;
constexpr Seconds DAY = 24 * HOUR;

/// What one transaction works with.
struct Context {
  Store& db;
  const World& world;
  const Settings& settings;
  const Features& features;
  Random& random;
  Seconds now;
};

/// A transaction on behalf of one player. `Account other{context, id}` acts for another.
struct Account : Context {
  int user;
};

/// One operation of a request. `user` has been checked against the token; in a public operation it is 0.
/// An argument of the wrong type, or a missing one that is not optional, throws `RequestError`.
struct Call : Account {
  int Int(const char* name) const;
  bool Bool(const char* name) const;
  std::string Text(const char* name) const;
  std::optional<int> OptionalInt(const char* name) const;
  std::optional<bool> OptionalBool(const char* name) const;
  std::optional<std::string> OptionalText(const char* name) const;

  const Json& arguments;
};

}  // namespace local_server
