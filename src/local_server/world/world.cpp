/*
 * Builds the world once from the content folder and then answers lookups in it. The constructor
 * publishes the authored sections, runs the formulas that add to them, and hashes the finished
 * rows last. The lookups return pointers into the world's own containers, or null if nothing
 * matches.
 */
#include "local_server/world/world.h"

#include "local_server/core/secrets.h"
#include "local_server/world/formulas.h"
#include "local_server/world/table_files.h"

namespace local_server {
namespace {

void PublishAuthoredSections(World& world, const Json& file) {
  for (const auto& [name, rows] : file.items()) {
    // Files come in order of name, so if two hold the same section, the later one replaces the
    // rows of the earlier.
    if (name.starts_with("definition_")) world.sections[name].rows = rows;
  }
}

}  // namespace

const Run& Track::RunClosestTo(double skill) const {
  // Of two runs equally close the first wins, which is the faster one. The runs must not be empty.
  return *std::ranges::min_element(runs, {}, [&](const Run& run) { return std::abs(run.skill - skill); });
}

World::World(const std::filesystem::path& contentDir) : files(ReadTableFiles(contentDir / "tables")) {
  if (files.empty()) throw std::runtime_error("There are no tables in " + contentDir.string());
  for (const auto& [_, file] : files) PublishAuthoredSections(*this, file);

  const auto expand = [&](const char* name, const std::function<void(World&, const Json&)>& formulas) {
    try {
      formulas(*this, File(name));
    } catch (const Json::exception& failure) {
      throw std::runtime_error(fmt::format("tables/{}.yaml: {}", name, failure.what()));
    }
  };
  // The order matters: resorts look up the cards that the skiers add, and daily deals go through
  // all skiers and skills.
  expand("skiers", ExpandSkiers);
  expand("skills", ExpandSkills);
  expand("resorts", std::bind_front(ExpandResorts, ReadTableFiles(contentDir / "tables/runs")));
  expand("chests", ExpandChests);
  expand("leagues", ExpandSeasonRewards);
  expand("events", ExpandEventRewards);
  expand("daily_deals", ExpandDailyDeals);

  // Has to follow the last formula, or a hash would not cover all the rows.
  for (auto& [_, section] : sections) section.hash = Digest(section.rows.dump());
  for (const auto& [language, rows] : ReadTexts(contentDir / "texts")) {
    Texts& table = texts[language];
    table.json = rows.dump();
    table.json.shrink_to_fit();
    table.hash = Digest(table.json);
  }
}

const Json& World::File(const std::string& name) const {
  if (!files.contains(name)) throw std::runtime_error(fmt::format("tables/{}.yaml is missing", name));
  return files.at(name);
}

// Searches from the top and compares only the columns in `values`. A row that lacks one of them
// throws instead of being passed over.
const Json* World::FindRow(const std::string& section, const Json& values) const {
  const auto matches = [&](const Json& row) {
    for (const auto& [column, value] : values.items()) {
      if (row.at(column) != value) return false;
    }
    return true;
  };
  for (const Json& row : Rows(section)) {
    if (matches(row)) return &row;
  }
  return nullptr;
}

int World::UnlockLevel(const std::string& element) const {
  const Json* row = FindRow("definition_unlock_element", {{"name", element}});
  // An element without a row is open from level 1.
  return row ? row->at("level").get<int>() : 1;
}

const Item* World::FindItem(RewardType kind, int id) const {
  const auto item = items.find({kind, id});
  return item == items.end() ? nullptr : &item->second;
}

const Track* World::FindTrack(int id) const {
  const auto track = tracks.find(id);
  return track == tracks.end() ? nullptr : &track->second;
}

const Resort* World::FindResort(int id) const {
  const auto resort = std::ranges::find(resorts, id, &Resort::id);
  return resort == resorts.end() ? nullptr : &*resort;
}

}  // namespace local_server
