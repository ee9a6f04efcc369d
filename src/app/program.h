#pragma once

#include <functional>
#include <string>

#include "app/settings.h"

namespace app {

/// A program that runs the game: it takes the game's flags, and reports any failure on standard error.
struct Program {
  std::string name;
  std::string description;
  /// The name of an optional argument after the flags, if the program has one.
  std::string argumentName;
  /// Shown below the flags in `--help`.
  std::string footer;
  std::function<void(const Settings& settings, const std::string& argument)> run;

  /// Returns the exit status.
  int Main(int argc, const char* const* argv) const;
};

}  // namespace app
