/*
 * Runs the planners in turn on one shared plan, then has `Realise` bring the build folder in line
 * with it. Nothing is planned when the stamp of the sources matches that of the last run.
 */
#include "packer/pack.h"

#include "packer/art.h"
#include "packer/bundles.h"
#include "packer/sounds.h"

namespace packer {
namespace {

constexpr auto BUNDLE_LIST = "bundles.yaml";

const fs::path SYSTEM_FONTS = "/usr/share/fonts/truetype";

constexpr std::pair<const char*, const char*> FONTS[] = {
    {"heading", "roboto/unhinted/RobotoCondensed-BoldItalic.ttf"},
    {"heading_upright", "roboto/unhinted/RobotoCondensed-Bold.ttf"},
    {"body", "roboto/unhinted/RobotoTTF/Roboto-Regular.ttf"},
    {"body_bold", "roboto/unhinted/RobotoTTF/Roboto-Bold.ttf"},
    {"fallback", "noto/NotoSans-Regular.ttf"},
};

void PlanFonts(Plan& plan) {
  for (const auto& [name, file] : FONTS)
    plan.emplace(PACKED + "fonts/" + name + ".ttf", Output::CopyOf(SYSTEM_FONTS / file));
}

void PlanCopies(Plan& plan, const fs::path& sourceFolder) {
  for (const fs::path& file : ListFiles(sourceFolder)) {
    const fs::path top = *file.begin();
    // These belong to the other planners. The rest is copied as it is, with "tables" and "texts"
    // going to the served folder.
    if (top == "art" || top == "sounds" || top == BUNDLE_LIST) continue;
    const bool served = top == "tables" || top == "texts";
    plan.emplace((served ? CONTENT : PACKED) + file.string(), Output::CopyOf(sourceFolder / file));
  }
}

}  // namespace

Changes Pack(const fs::path& sourceFolder, const fs::path& buildFolder, const fs::path& cacheFolder) {
  // Packing deletes whatever it did not make, so it must never be aimed at the sources.
  if (fs::weakly_canonical(buildFolder / PACKED / ".") == fs::weakly_canonical(sourceFolder / ".")) {
    throw std::runtime_error("the build folder must not be the one that holds the sources");
  }
  // Taken before planning, so a source edited during the run gives another stamp next time.
  const std::string sourcesStamp = StampOfFolder(sourceFolder);
  if (IsUpToDate(buildFolder, sourcesStamp)) return {};

  Plan plan;
  PlanCopies(plan, sourceFolder);
  PlanFonts(plan);
  PlanArt(plan, sourceFolder, cacheFolder);
  PlanSounds(plan, sourceFolder / "sounds");
  // Has to come last: it picks its members from what the others planned and takes them out of the
  // plan.
  PlanBundles(plan, sourceFolder / BUNDLE_LIST);
  return Realise(plan, buildFolder, sourcesStamp);
}

}  // namespace packer
