/*
 * Plans a PNG for each drawing, family member and flag below "art/", and a text sidecar of
 * measurements for those that the game reads. `AddAll` walks the folder and sends each file down
 * one of three paths, which all end in `AddPicture`. By then the drawing is expanded, so the
 * numbers are read from the final text of the root element. Templates are expanded while planning,
 * whereas rasterising waits until the bytes are asked for.
 */
#include "packer/art.h"

#include <iterator>
#include <sstream>

#include <fmt/format.h>

#include "packer/rasteriser.h"
#include "packer/yaml_file.h"

namespace packer {
namespace {

const fs::path SYSTEM_FLAGS = "/usr/share/iso-flags-png-320x240";

/// The system's flags have a wide empty margin; this view crops it.
constexpr auto FLAG_DRAWING =
    "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='84' viewBox='26 26 268 188'>"
    "<image width='320' height='240' href='data:image/png;base64,{}'/></svg>";

/// The numbers of one attribute of the root element; `fallback` when it is absent.
std::vector<double> RootNumbers(const Snippet& drawing, const std::string& attribute, size_t count,
                                std::vector<double> fallback = {}) {
  // Without an "<svg" the start is the end of the text, so the root comes out empty and any
  // attribute counts as absent.
  const std::string& text = drawing.text;
  const size_t start = std::min(text.find("<svg"), text.size());
  std::string root = text.substr(start, text.find('>', start) - start);
  // An attribute may start a line, and the search below expects a space before its name.
  std::ranges::replace(root, '\n', ' ');
  std::vector<double> numbers = std::move(fallback);
  // The leading space keeps "width" from matching inside "stroke-width".
  if (const size_t at = root.find(' ' + attribute + '='); at != std::string::npos) {
    // `std::size` of the literal counts its terminating null, so 3 is added for the space, the
    // equals sign and the opening quote. For " width='120'" that skips 8 characters, and reading
    // stops at the closing quote.
    std::istringstream stream(root.substr(at + attribute.size() + std::size("= ")));
    numbers.assign(std::istream_iterator<double>(stream), {});
  }
  // Catches a required attribute that is absent as well as a wrong count; numbers that are present
  // replace the fallback whole, so three of four are a mistake.
  if (numbers.size() != count) {
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(start), '\n');
    throw Mistake(drawing.file, static_cast<int>(line),
                  fmt::format("<svg> needs {} number(s) in '{}'", count, attribute));
  }
  return numbers;
}

// One line of ten numbers: width, height, four for the slice and four for the outset. Width and
// height have no fallback, so a drawing without them is rejected.
std::string Sidecar(const Snippet& drawing) {
  return fmt::format("{} {} {} {}\n", RootNumbers(drawing, "width", 1)[0],
                     RootNumbers(drawing, "height", 1)[0],
                     fmt::join(RootNumbers(drawing, "data-slice", 4, {0, 0, 0, 0}), " "),
                     fmt::join(RootNumbers(drawing, "data-outset", 4, {0, 0, 0, 0}), " "));
}

/// Adds the scalars of `map` to `parameters`.
Parameters WithScalars(Parameters parameters, const YAML::Node& map, const fs::path& file) {
  for (const auto& entry : map) {
    if (entry.second.IsScalar()) {
      // Overwrites an earlier value of the same name, which is how a variant overrides the
      // defaults. Marks count lines from zero.
      parameters[entry.first.Scalar()] = {entry.second.Scalar(), file, entry.second.Mark().line + 1};
    }
  }
  return parameters;
}

Parameters ReadTheme(const fs::path& file) {
  if (!fs::exists(file)) return {};
  return ReadYaml(file, [&](const YAML::Node& theme) { return WithScalars({}, theme["values"], file); });
}

class ArtPlanner {
 public:
  ArtPlanner(Plan& plan, const fs::path& sourceFolder, fs::path cacheFolder)
      : plan(plan),
        artFolder(sourceFolder / "art"),
        cacheFolder(std::move(cacheFolder)),
        svg(artFolder / "_parts", ReadTheme(sourceFolder / "theme.yaml")) {}

  void AddAll() {
    for (const fs::path& file : ListFiles(artFolder)) {
      // The paths are relative to "art/", so this matches the list at the top and not a file of
      // that name in a subfolder.
      if (file == "flags.yaml") AddFlags(artFolder / file);
      if (file.extension() == ".svg" && *file.begin() != "_parts") AddDrawing(file);
    }
  }

 private:
  void AddDrawing(fs::path relative) {
    const Snippet drawing{ReadFile(artFolder / relative), artFolder / relative};
    // A YAML file with the same stem beside the drawing makes it a family: "button.svg" goes with
    // "button.yaml".
    const fs::path family = fs::path(drawing.file).replace_extension(".yaml");
    if (fs::exists(family)) return AddFamily(drawing, family, relative.parent_path());
    AddPicture(relative.replace_extension(), {svg.Expand(drawing, {}), drawing.file});
  }

  /// One picture for each variant, or, when the family has views, one for each view of each variant.
  void AddFamily(const Snippet& drawing, const fs::path& file, const fs::path& folder) {
    const auto add = [&](const fs::path& name, const Parameters& parameters) {
      // Normalising resolves dots in a variant's key: "../tabs" in the folder "buttons" makes the
      // picture "tabs".
      AddPicture(name.lexically_normal(), {svg.Expand(drawing, parameters), drawing.file});
    };
    ReadYaml(file, [&](const YAML::Node& family) {
      RejectUnknownKeys(family, {"defaults", "variants", "views"});
      const Parameters defaults = WithScalars({}, family["defaults"], file);
      for (const auto& variant : family["variants"]) {
        const fs::path name = folder / variant.first.as<std::string>();
        Parameters parameters = WithScalars(defaults, variant.second, file);
        // Set after the variant's own scalars, so it wins over a "name" among them. For the key
        // "small/red" it is "red".
        parameters["name"] = {name.filename(), file};
        if (!family["views"]) add(name, parameters);
        for (const auto& view : family["views"]) {
          parameters["view"] = {view.first.as<std::string>(), file};
          // The view's scalars go into a copy, so they do not leak into the next view. They have
          // the last word over defaults, variant, "name" and "view".
          add(name / view.first.Scalar(), WithScalars(parameters, view.second, file));
        }
      }
    });
  }

  void AddFlags(const fs::path& file) {
    ReadYaml(file, [&](const YAML::Node& flags) {
      for (const auto& flag : flags) {
        const fs::path png = SYSTEM_FLAGS / (flag.second.as<std::string>() + ".png");
        if (!fs::exists(png)) Reject(flag.second, "there is no " + png.string());
        // The PNG is embedded in the drawing, so a changed flag changes the digest too. The view
        // starts at 26,26 and spans 268 by 188, which cuts 26 units from each side of the 320 by
        // 240 image.
        AddPicture("flags/" + flag.first.Scalar(), {fmt::format(FLAG_DRAWING, Base64(ReadFile(png))), file});
      }
    });
  }

  void AddPicture(const std::string& name, const Snippet& drawing) {
    const bool served = name.starts_with("pictures/");
    const std::string path = served ? CONTENT + name : PACKED + "art/" + name;
    const double scale = RootNumbers(drawing, "data-scale", 1, {1})[0];
    // `emplace` leaves an existing entry alone, so two drawings with one name would otherwise lose
    // a picture silently.
    if (!plan.emplace(path + ".png", Rasterised(drawing, scale, cacheFolder)).second) {
      throw Mistake(drawing.file, 1, "another drawing already makes the picture '" + name + "'");
    }
    if (!served) plan.emplace(path + ".meta", Output::Text(Sidecar(drawing)));
  }

  Plan& plan;
  // Has to stay above `svg`, whose initialiser reads it; members are initialised in the order of
  // declaration.
  fs::path artFolder;
  fs::path cacheFolder;
  SvgTemplate svg;
};

}  // namespace

void PlanArt(Plan& plan, const fs::path& sourceFolder, const fs::path& cacheFolder) {
  ArtPlanner(plan, sourceFolder, cacheFolder).AddAll();
}

}  // namespace packer
