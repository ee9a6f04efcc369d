#pragma once

#include <map>

#include "packer/files.h"

namespace packer {

/// Authored text, and where it starts.
struct Snippet {
  std::string text;
  fs::path file;
  int line = 1;
};

using Parameters = std::map<std::string, Snippet, std::less<>>;

/// Expands the placeholders of a drawing. They nest, and a parameter's value may hold more of them.
///
///     {{name}}                     a parameter, or else a value of the theme
///     {{mix #102040 white 0.25}}   a colour part of the way to another; each is "#rrggbb" or a name
///     {{> part name=value ...}}    the file "<part>.svg" of the parts folder, with extra parameters
class SvgTemplate {
 public:
  SvgTemplate(fs::path partsFolder, Parameters theme);

  std::string Expand(const Snippet& drawing, const Parameters& parameters) {
    return Expand(drawing, parameters, 0);
  }

 private:
  using Words = std::vector<std::string>;

  std::string Expand(const Snippet& snippet, const Parameters& parameters, int depth);
  std::string Evaluate(const Snippet& placeholder, const Parameters& parameters, int depth);
  std::string Lookup(const std::string& name, const Snippet& place, const Parameters& parameters, int depth);
  std::string Include(const Words& words, const Snippet& place, Parameters parameters, int depth);
  std::string Mix(const Words& words, const Snippet& place, const Parameters& parameters, int depth);

  fs::path partsFolder;
  Parameters theme;
  Parameters parts;
};

}  // namespace packer
