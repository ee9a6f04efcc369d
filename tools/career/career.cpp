#include "career/career.h"

#include <limits>

#include "driver/driver.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/race/player.h"
#include "game/race/race_time.h"
#include "local_server/core/context.h"
#include "local_server/features/career.h"

namespace career {
namespace {

using local_server::Item;
using local_server::Json;
using local_server::PlayerState;
using local_server::RewardType;
using local_server::World;

/// A session of play, and the time away before the next one, in which chests go on unlocking.
constexpr int RACES_PER_SESSION = 8;
constexpr float HOURS_AWAY = 4;
/// Seconds between two races: the result, the chests and the deck.
constexpr float SECONDS_IN_MENUS = 40;
/// A career that takes longer than this has stalled.
constexpr int MOST_RACES = 400;
constexpr int TASKS_PER_TRACK = 3;

/// What a race was entered with.
struct Entry {
  int track = 0;
  int card = 0;
  std::vector<int> skills;

  bool operator==(const Entry&) const = default;
};

class Career {
 public:
  Career(driver::Driver& driver, int user, float skill, std::FILE* log)
      : driver(driver), server(driver.Server()), user(user), skill(skill), log(log) {
    server.Transact([this](local_server::Context& context) { world = &context.world; });
    state = local_server::ReadPlayer(server, user);
    unlocked = UnlockedResorts();
  }

  /// Races until the last resort of every mode is open, or until it has stalled.
  Progress Play() {
    for (int race = 1; race <= MOST_RACES && !progress.finished; ++race) {
      if (race > 1 && (race - 1) % RACES_PER_SESSION == 0) TakeABreak();
      Race(race);
      TendCollection(race);
      NoteProgress(race);
      progress.races = race;
      progress.finished =
          std::ranges::all_of(LastResorts(), [this](int resort) { return unlocked.contains(resort); });
    }
    Summarise();
    return progress;
  }

 private:
  template <class... Args>
  void Note(fmt::format_string<Args...> format, Args&&... args) const {
    if (log) fmt::print(log, format, std::forward<Args>(args)...);
  }

  // Choosing.

  const Item& ItemOf(RewardType kind, int id) const { return *world->FindItem(kind, id); }

  /// The strongest card that the player holds for the discipline: the most attribute points.
  std::optional<int> BestCard(int discipline) const {
    std::optional<int> best;
    double bestPoints = 0;
    for (const auto& [id, copies] : state.cards) {
      if (ItemOf(RewardType::Cards, id).discipline != discipline) continue;
      const Json& row = *world->FindRow("definition_cards_new", {{"id_card", id}});
      const double points = row.at("attribute_1").get<double>() + row.at("attribute_2").get<double>() +
                            row.at("attribute_3").get<double>();
      if (!best || points > bestPoints) best = id, bestPoints = points;
    }
    return best;
  }

  /// The best skills of the discipline, of the highest tier and level first, as many as the card has slots.
  std::vector<int> BestSkills(int card) const {
    const Item& skier = ItemOf(RewardType::Cards, card);
    std::vector<const Item*> skills;
    for (const auto& [id, copies] : state.skills) {
      const Item& skill = ItemOf(RewardType::Skill, id);
      if (skill.discipline == skier.discipline) skills.push_back(&skill);
    }
    std::ranges::stable_sort(skills, std::greater{},
                             [](const Item* skill) { return std::pair(skill->tier, skill->level); });
    std::vector<int> chosen;
    for (const Item* skill : skills | std::views::take(skier.tier)) chosen.push_back(skill->id);
    return chosen;
  }

  std::optional<Entry> EntryFor(int track) const {
    const std::optional<int> card = BestCard(world->FindTrack(track)->discipline);
    if (!card) return std::nullopt;
    return Entry{track, *card, BestSkills(*card)};
  }

  /// The track with the fewest beaten tasks, in the newest resort; one that was lost with the same entry only
  /// when nothing else is left, since the same run would lose again.
  Entry NextEntry() const {
    std::optional<Entry> next, hopeless;
    int fewest = TASKS_PER_TRACK, fewestHopeless = std::numeric_limits<int>::max();
    for (const local_server::Resort& resort : world->resorts | std::views::reverse) {
      if (!unlocked.contains(resort.id)) continue;
      for (const int track : resort.tracks) {
        const int beaten = state.beatenTasks.contains(track) ? state.beatenTasks.at(track) : 0;
        const std::optional<Entry> entry = EntryFor(track);
        if (beaten >= TASKS_PER_TRACK || !entry) continue;
        const bool lost = lostWith.contains(track) && lostWith.at(track) == *entry;
        const int attempts = beaten + (lost ? losses.at(track) : 0);
        if (!lost && beaten < fewest) next = entry, fewest = beaten;
        if (lost && attempts < fewestHopeless) hopeless = entry, fewestHopeless = attempts;
      }
    }
    if (!next && !hopeless)
      throw std::runtime_error("Every open task is beaten, and no resort is left to open");
    return next ? *next : *hopeless;
  }

  // Playing.

  int RacesUploaded() const {
    const Json answer = Json::parse(server.Ask(user, "{ log_match { num } }"));
    return answer.at("data").at("log_match").at(0).at("num");
  }

  void Race(int number) {
    const Entry entry = NextEntry();
    const int beatenBefore = Beaten(entry.track);
    const int uploaded = RacesUploaded();
    driver.StartRace(entry.track, entry.card, entry.skills);
    const std::string opponentTime =
        game::DataHolder::currentOpponentPlayer ? game::DataHolder::currentOpponentPlayer->finalTime : "";
    driver.Autopilot(skill);
    driver.WaitUntil([&] { return RacesUploaded() > uploaded; }, "the result to reach the server");
    const std::string time = game::DataHolder::currentUserPlayer->finalTime;
    secondsPlayed += game::RaceTime::Parse(time).value_or(0) + SECONDS_IN_MENUS;
    ++racesByMode[world->FindResort(world->FindTrack(entry.track)->resort)->mode];
    // The after-race screen reloads the medals and the profile meanwhile.
    driver.Wait(SECONDS_IN_MENUS);
    WatchAdIfShown();

    state = local_server::ReadPlayer(server, user);
    const bool won = Beaten(entry.track) > beatenBefore;
    if (won) {
      lostWith.erase(entry.track);
    } else {
      lostWith[entry.track] = entry;
      ++losses[entry.track];
    }
    Note("{:>3} {:>5.1f} min  track {:>3} task {}  card {:>4} skills {:<14} {} against {}  {}\n", number,
         secondsPlayed / 60, entry.track, beatenBefore + 1, entry.card,
         fmt::format("{}", fmt::join(entry.skills, ",")), time.substr(3),
         opponentTime.empty() ? "nobody" : opponentTime.substr(3), won ? "won" : "lost");
  }

  /// The game shows an ad now and then after a race, which holds every other frame until it is over.
  void WatchAdIfShown() {
    if (!driver.Sees("SimulatedAd")) return;
    driver.Tap("SimulatedAd/Finished/Continue");
    driver.ExpectNot("SimulatedAd");
    ++adsWatched;
  }

  int Beaten(int track) const { return state.beatenTasks.contains(track) ? state.beatenTasks.at(track) : 0; }

  /// Only the clock moves: a restart on coming back would change nothing that the career depends on.
  void TakeABreak() {
    engine::WallClock::Advance(std::chrono::duration<double>(HOURS_AWAY * 3600));
    Note("    away for {} hours\n", HOURS_AWAY);
  }

  // The collection.

  Json Ask(const std::string& operation) const {
    const Json answer = Json::parse(server.Ask(user, "{ " + operation + " }"));
    if (answer.contains("errors")) throw std::runtime_error(answer.dump());
    return answer.at("data").front();
  }

  /// Opens what is ready, and starts unlocking the quickest chest if none is unlocking.
  void TendChests(int race) {
    bool unlocking = false;
    std::optional<std::pair<int, int>> quickest;  // tier and id
    for (const Json& chest : Ask("chests { id_chests tier datetime }")) {
      const int id = chest.at("id_chests");
      if (chest.at("datetime").is_null()) {
        quickest = std::min(quickest.value_or(std::pair(chest.at("tier"), id)),
                            std::pair(chest.at("tier").get<int>(), id));
      } else if (chest.at("datetime") == 0) {
        Ask(fmt::format(R"(chests(action: "take", id_chests: {}) {{ amount }})", id));
        Note("    race {}: opened a chest of tier {}\n", race, chest.at("tier").get<int>());
      } else {
        unlocking = true;
      }
    }
    if (!unlocking && quickest)
      Ask(fmt::format(R"(chests(action: "unlock", id_chests: {}) {{ id_chests }})", quickest->second));
  }

  /// Whether the item is what the player races with now.
  bool IsInUse(RewardType kind, int id) const {
    const int discipline = ItemOf(kind, id).discipline;
    const std::optional<int> card = BestCard(discipline);
    if (kind == RewardType::Cards) return card == id;
    return card && std::ranges::count(BestSkills(*card), id) > 0;
  }

  /// Upgrades whatever it can afford, what it races with first and then the cheapest.
  void Upgrade(int race) {
    for (;;) {
      std::optional<std::tuple<bool, int, RewardType, int>> pick;  // not in use, price, kind, id
      for (const RewardType kind : {RewardType::Cards, RewardType::Skill}) {
        for (const auto& [id, copies] : kind == RewardType::Cards ? state.cards : state.skills) {
          const Item& item = ItemOf(kind, id);
          if (item.level >= item.maxLevel || copies < item.upgradeAmount || state.coins < item.upgradeCost)
            continue;
          const std::tuple option{!IsInUse(kind, id), item.upgradeCost, kind, id};
          if (!pick || option < *pick) pick = option;
        }
      }
      if (!pick) return;
      const auto [spare, price, kind, id] = *pick;
      const std::string arguments = kind == RewardType::Cards
                                        ? fmt::format("id_card: {}", id)
                                        : fmt::format(R"(type_item: "skill", id_item: {})", id);
      if (!Ask(fmt::format("updateItem({}) {{ result }}", arguments)).at("result").get<bool>())
        throw std::runtime_error(fmt::format("The server refused to upgrade {}", id));
      state = local_server::ReadPlayer(server, user);
      if (!progress.firstUpgrade) progress.firstUpgrade = race;
      Note("    race {}: upgraded {} {} for {} coins\n", race, kind == RewardType::Cards ? "card" : "skill",
           id, price);
    }
  }

  void TendCollection(int race) {
    TendChests(race);
    state = local_server::ReadPlayer(server, user);
    Upgrade(race);
    // The game's mirror, as the deck and the chest screen would leave it.
    driver.Await(game::Profile::LoadOnlineProfileDataAsync());
    driver.Await(game::Profile::LoadCardsAndSkills());
  }

  // Reporting.

  std::set<int> UnlockedResorts() const {
    std::set<int> resorts;
    server.Transact(
        user, [&](local_server::Account& account) { resorts = local_server::UnlockedResorts(account); });
    return resorts;
  }

  std::vector<int> LastResorts() const {
    std::map<int, const local_server::Resort*> last;
    for (const local_server::Resort& resort : world->resorts) {
      if (!resort.tracks.empty() && (!last[resort.mode] || last[resort.mode]->medals <= resort.medals))
        last[resort.mode] = &resort;
    }
    std::vector<int> ids;
    for (const auto& [mode, resort] : last) ids.push_back(resort->id);
    return ids;
  }

  void NoteProgress(int race) {
    const std::string when = fmt::format("race {} ({:.0f} min)", race, secondsPlayed / 60);
    if (state.level > level) {
      level = state.level;
      progress.levels[level] = race;
      milestones.push_back(fmt::format("level {} at {}", level, when));
      Note("    {}\n", milestones.back());
    }
    for (const int resort : UnlockedResorts()) {
      if (!unlocked.insert(resort).second) continue;
      const int mode = world->FindResort(resort)->mode;
      progress.resorts[resort] = race;
      milestones.push_back(
          fmt::format("resort {} at {}, after {} races of its mode", resort, when, racesByMode[mode]));
      Note("    {}\n", milestones.back());
      for (const int track : world->FindResort(resort)->tracks) {
        if (EntryFor(track)) continue;
        ++progress.tracksWithoutCard;
        Note("    no card for track {}\n", track);
      }
    }
  }

  void Summarise() const {
    Note("\n{}\n", progress.finished ? "The last resort of every mode is open." : "The career stalled.");
    if (progress.firstUpgrade) Note("first upgrade after race {}\n", *progress.firstUpgrade);
    for (const std::string& milestone : milestones) Note("{}\n", milestone);
    Note("{} coins and {} gems left; {} ads watched\n", state.coins, state.gems, adsWatched);
  }

  driver::Driver& driver;
  local_server::LocalServer& server;
  const int user;
  const float skill;
  std::FILE* const log;
  const World* world = nullptr;

  PlayerState state;
  std::set<int> unlocked;
  std::map<int, Entry> lostWith;
  std::map<int, int> losses;
  int level = 1;
  int adsWatched = 0;
  std::map<int, int> racesByMode;
  double secondsPlayed = 0;
  Progress progress;
  std::vector<std::string> milestones;
};

}  // namespace

Progress PlayCareer(driver::Driver& driver, int user, float skill, std::FILE* log) {
  if (!(skill >= 0 && skill <= 1)) throw std::invalid_argument("The skill runs from 0 to 1");
  return Career(driver, user, skill, log).Play();
}

}  // namespace career
