/*
 * Writes the reward tables for chests, seasons and events, and the daily deals, by crossing short
 * authored lists with levels, divisions, positions or items. Rows that need an id get it from
 * `AddNumbered`, so the order of the loops decides the ids. The levels and events must already be
 * published as sections, and `world.items` must be filled before the deals are made.
 */
#include "local_server/world/formulas.h"

namespace local_server {
namespace {

/// Appends a row whose `id` is its place in the section, from 1.
void AddNumbered(World& world, const std::string& section, Json row) {
  // A section that does not exist yet starts with null rows, whose size is 0, so its first id is
  // 1. Rows already there are counted too.
  Json& rows = world.sections[section].rows;
  row["id"] = rows.size() + 1;
  rows.push_back(std::move(row));
}

}  // namespace

void ExpandChests(World& world, const Json& file) {
  const int stepSeconds = file.at("seconds_per_gem");
  for (const Json& chest : file.at("chests")) {
    const int tier = chest.at("tier");
    const int seconds = chest.at("seconds");
    // The price in gems rounds up: 3601 seconds at 600 per gem cost 7, and a chest without a wait
    // costs 0.
    world.sections["definition_lootbox_chests"].rows.push_back(
        {{"id_chests", tier},
         {"rarity", tier},
         {"time", seconds},
         {"price", (seconds + stepSeconds - 1) / stepSeconds},
         {"unlock_price_devaluation", 1},
         {"unlock_time_devaluation", stepSeconds}});
    for (const Json& level : world.Rows("definition_levels")) {
      const int rank = level.at("level");
      Json loot{{"id_rarity", tier}, {"rank", rank}, {"t4", 0}, {"gems", chest.at("gems")}};
      for (const char* column : {"t1", "t2", "t3", "money"}) {
        // Growth counts from rank 1, which gets the base amount. A base of 20 growing by 0.1 per
        // level gives 30 at rank 6. Gems stay the same at each rank.
        loot[column] = Grown(chest.at(column), file.at("growth_per_level"), rank - 1);
      }
      AddNumbered(world, "definition_lootbox_reward", loot);
    }
  }
}

void ExpandSeasonRewards(World& world, const Json& file) {
  int division = 0;
  for (const Json& authored : file.at("divisions")) {
    ++division;
    for (std::size_t bracket = 0; bracket < file.at("brackets").size(); ++bracket) {
      // Chests are matched to brackets by index. Each listed tier gets a row of its own, and an
      // empty list gives none.
      for (const Json& tier : authored.at("chests").at(bracket)) {
        AddNumbered(world, "definition_ranking_reward",
                    {{"novice", 0},
                     {"rarity", division},
                     {"position", file.at("brackets").at(bracket)},
                     {"type_reward", RewardType::Chests},
                     {"id_reward", tier},
                     {"amount", 1}});
      }
    }
  }
}

void ExpandEventRewards(World& world, const Json& file) {
  for (const Json& event : world.Rows("definition_events")) {
    int position = 1;
    for (const Json& bracket : file.at("rewards")) {
      // `position` carries on from the bracket before, so limits of 1, 3 and 10 cover 1, 2 to 3
      // and 4 to 10. The limits have to rise, or a bracket covers no position.
      for (; position <= bracket.at("up_to"); ++position) {
        const std::array<Reward, 3> rewards{{{RewardType::Chests, bracket.at("chest"), 1},
                                             {RewardType::Money, 0, bracket.at("coins")},
                                             {RewardType::Gems, 0, bracket.at("gems")}}};
        for (const Reward& reward : rewards) {
          if (reward.amount == 0) continue;
          AddNumbered(world, "definition_event_reward",
                      {{"position", position},
                       {"type_event", event.at("type_event")},
                       {"progress_group", 1},
                       {"type_item", reward.reward},
                       {"id_item", reward.id_item},
                       {"amount", reward.amount}});
        }
      }
    }
  }
}

void ExpandDailyDeals(World& world, const Json& file) {
  for (Json deal : file.at("fixed")) {
    deal.update({{"id_type", 0}, {"id_item", 0}});
    AddNumbered(world, "definition_daily_deals", deal);
  }
  for (const auto& [_, item] : world.items) {
    // One deal stands for a whole family. The map is ordered by kind and id, so cards are numbered
    // before skills.
    if (item.level != 1) continue;
    Json deal = file.at("copies_by_tier").at(item.tier - 1);
    // Disciplines share skill types, so a skill's deal also needs its discipline to tell it apart.
    deal.update({{"type_reward", item.kind},
                 {"id_tier", item.tier},
                 {"id_type", item.type},
                 {"id_item", item.kind == RewardType::Skill ? item.discipline : 0}});
    AddNumbered(world, "definition_daily_deals", deal);
  }
}

}  // namespace local_server
