/*
 * Tells the game its settings and definition tables, and lets developers put their own runs in
 * place of authored opponents. One operation lists settings and section hashes as name and value
 * pairs, and another gives the rows behind those hashes. Both take the opponents from the same
 * merge of authored rows and stored replacements, so hash and rows change together. The rival's
 * time is read from that merge too, so a replacement counts from the next call on.
 */
#include "local_server/features/configuration.h"

#include "local_server/core/features.h"
#include "local_server/core/secrets.h"
#include "local_server/world/race_time.h"

namespace local_server {
namespace {

constexpr const char* OPPONENTS = "definition_track_opponent";

/// The authored opponents, with the runs that developers have put in their place.
World::Section CurrentOpponents(Context& context) {
  // A copy, because the merge below must not alter the authored rows in the shared world.
  World::Section opponents = context.world.sections.at(OPPONENTS);
  // The fixed order matters for the hash: it is taken over the dumped rows, so equal replacements
  // must come out in equal order.
  const Json replacements = context.db.Rows("SELECT * FROM replaced_opponents ORDER BY id_track, num_task");
  for (const Json& run : replacements) {
    for (Json& row : opponents.rows) {
      if (row["id_track"] == run.at("id_track") && row["num_task"] == run.at("num_task")) row.update(run);
    }
  }
  // Without replacements the authored hash stands.
  if (!replacements.empty()) opponents.hash = Digest(opponents.hash + replacements.dump());
  return opponents;
}

// A missing or empty `name` selects every pair; any other selects the pairs of just that name,
// possibly none.
Json AppInfo(Call& call) {
  const std::string wanted = call.OptionalText("name").value_or("");
  Json rows = Json::array();
  const auto add = [&](const std::string& name, const std::string& value) {
    if (wanted.empty() || wanted == name) rows.push_back({{"name", name}, {"value", value}});
  };
  add("maintenance", call.settings.maintenance);
  add("championship", call.settings.championship ? "true" : "false");
  add("app_version", call.settings.appVersion);
  add("reset_app_data", call.settings.resetAppData);
  add("myCountry", call.settings.country);
  for (const auto& [name, section] : call.world.sections) {
    add(name, name == OPPONENTS ? CurrentOpponents(call).hash : section.hash);
  }
  for (const auto& [language, texts] : call.world.texts) add("definition_texts_" + language, texts.hash);
  return rows;
}

Json ConfigDefinition(Call& call) {
  Json sections;
  for (const auto& [name, section] : call.world.sections) sections[name] = section.rows;
  // Overwrites the authored rows that the loop has just copied.
  sections[OPPONENTS] = CurrentOpponents(call).rows;
  const auto texts = call.world.texts.find(call.OptionalText("language").value_or(""));
  sections["definition_texts"] = texts == call.world.texts.end() ? Json::array() : texts->second.Rows();
  return ListOf(std::move(sections));
}

/// The game sends no token with this, so only a server that is set up for developers allows it.
Json ReplaceOpponent(Call& call) {
  if (!call.settings.developerTools || call.Text("model") != "track_opponent") return Result(false);
  const int track = call.Int("id_track");
  const int task = call.Int("num_task");
  const std::optional<int> time = ParseRaceTime(call.Text("time"));
  // The order of the tests matters: `time` is dereferenced only after it is known to hold a value.
  const bool fits = call.world.FindRow(OPPONENTS, {{"id_track", track}, {"num_task", task}}) &&
                    call.world.FindItem(RewardType::Cards, call.Int("id_card")) && time &&
                    call.world.FindTrack(track)->Allows(*time);
  if (!fits) return Result(false);
  // A second run for the same track and task replaces the first, as the two form the primary key.
  call.db.Run("REPLACE INTO replaced_opponents VALUES (?, ?, ?, ?, ?, ?)", track, task, call.Int("id_card"),
              call.Text("time"), call.OptionalText("splitTime").value_or(""),
              call.OptionalText("ghost").value_or(""));
  return Result(true);
}

}  // namespace

std::optional<int> RivalTime(Context& context, int track, int task) {
  for (const Json& row : CurrentOpponents(context).rows) {
    if (row.at("id_track") == track && row.at("num_task") == task)
      return ParseRaceTime(row.at("finalTime").get<std::string>());
  }
  return std::nullopt;
}

// The column names double as the keys that are merged into an opponent's row, so they must match
// those of the definition.
void AddConfiguration(Features& features) {
  features.Tables(R"(
    CREATE TABLE IF NOT EXISTS replaced_opponents (
      id_track INTEGER, num_task INTEGER, id_card INTEGER, finalTime TEXT, splitTime TEXT, ghost TEXT,
      PRIMARY KEY (id_track, num_task)))");
  features.PublicOperation("appInfo", AppInfo);
  features.PublicOperation("configDefinition", ConfigDefinition);
  features.PublicOperation("trackSettings",
                           [](Call& call) { return call.world.File("physics").at("track_settings"); });
  features.PublicOperation("unityTool", ReplaceOpponent);
}

}  // namespace local_server
