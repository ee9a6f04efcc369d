#include "local_server/http/traffic.h"

#include <array>
#include <random>
#include <string_view>

#include "local_server/core/json.h"

namespace local_server {
namespace {

/// Subjects are named by whoever calls, so their number needs a bound.
constexpr std::size_t MAX_COUNTED_SUBJECTS = 1000;
constexpr std::size_t MAX_SUBJECT_LENGTH = 100;
constexpr int LONGEST_RANDOM_DELAY_MS = 3000;
constexpr std::size_t LONGEST_CUT_ANSWER = 200;
/// Those that the game's server may give under load or in a restart.
constexpr std::array ERROR_STATUSES{500, 502, 503, 504};

constexpr std::uint32_t FNV_OFFSET = 2166136261u;
constexpr std::uint32_t FNV_PRIME = 16777619u;

/// A hash that is the same with every standard library.
std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t hash = FNV_OFFSET;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * FNV_PRIME;
  return hash;
}

}  // namespace

Fault Fault::Error(const std::string& message) {
  return {.body = Json{{"errors", ListOf({{"message", message}})}}.dump()};
}

void Traffic::Spoil(std::string subject, Fault fault, int times) {
  const std::scoped_lock lock(mutex);
  if (times > 0) rules.push_back({std::move(subject), std::move(fault), times});
}

void Traffic::Release() {
  const std::scoped_lock lock(mutex);
  ++releases;
  changed.notify_all();
}

void Traffic::Mend() {
  const std::scoped_lock lock(mutex);
  rules.clear();
  randomPercent = 0;
  ++releases;
  changed.notify_all();
}

void Traffic::SpoilAtRandom(std::uint32_t seed, int percent) {
  const std::scoped_lock lock(mutex);
  randomSeed = seed;
  randomPercent = percent;
}

int Traffic::RandomFaults() const {
  const std::scoped_lock lock(mutex);
  return randomFaults;
}

int Traffic::Count(const std::string& subject) const {
  const std::scoped_lock lock(mutex);
  return counts.contains(subject) ? counts.at(subject) : 0;
}

int Traffic::Answered(const std::string& subject) const {
  const std::scoped_lock lock(mutex);
  return answers.contains(subject) ? answers.at(subject) : 0;
}

void Traffic::Observe(std::function<void(const Exchange&)> newObserver) {
  const std::scoped_lock lock(mutex);
  observer = std::move(newObserver);
}

Fault Traffic::Pass(const Exchange& exchange, const std::function<void(const Fault&)>& work) {
  std::unique_lock lock(mutex);
  ++counts[""];
  for (const std::string& subject : std::set(exchange.subjects.begin(), exchange.subjects.end())) {
    const bool hasRoom = counts.size() < MAX_COUNTED_SUBJECTS || counts.contains(subject);
    if (hasRoom && !subject.empty() && subject.size() <= MAX_SUBJECT_LENGTH) ++counts[subject];
  }
  if (observer) observer(exchange);
  Fault fault = TakeFault(exchange);
  const int releasesAtArrival = releases;

  lock.unlock();
  work(fault);
  lock.lock();

  if (fault.delay.count() > 0) changed.wait_for(lock, fault.delay, [&] { return closed; });
  if (fault.hold) changed.wait(lock, [&] { return closed || releases != releasesAtArrival; });
  if (!fault.drop) {
    ++answers[""];
    for (const std::string& subject : std::set(exchange.subjects.begin(), exchange.subjects.end())) {
      if (counts.contains(subject)) ++answers[subject];
    }
  }
  return fault;
}

Fault Traffic::TakeFault(const Exchange& exchange) {
  const auto rule = std::ranges::find_if(rules, [&](const Rule& candidate) {
    return candidate.subject.empty() || std::ranges::count(exchange.subjects, candidate.subject) > 0;
  });
  if (rule == rules.end()) return DrawFault(exchange);
  Fault fault = rule->fault;
  if (--rule->times == 0) rules.erase(rule);
  return fault;
}

/// By remainders rather than a standard distribution, whose results differ between libraries.
Fault Traffic::DrawFault(const Exchange& exchange) {
  if (randomPercent <= 0) return {};
  const std::string subject = exchange.subjects.empty() ? exchange.path : exchange.subjects.front();
  const int earlier = counts.contains(subject) ? counts.at(subject) : counts.at("");
  std::seed_seq seeds{randomSeed, Fnv1a(subject), static_cast<std::uint32_t>(earlier)};
  std::mt19937 dice(seeds);
  if (static_cast<int>(dice() % 100) >= randomPercent) return {};
  ++randomFaults;
  switch (dice() % 5) {
    case 0:
      return {.drop = true};
    case 1:
      return {.delay = std::chrono::milliseconds(dice() % LONGEST_RANDOM_DELAY_MS)};
    case 2:
      return {.truncateAt = dice() % LONGEST_CUT_ANSWER};
    case 3:
      return {.status = ERROR_STATUSES[dice() % ERROR_STATUSES.size()], .afterWork = dice() % 2 == 0};
    default:
      return Fault::Error("The server is busy");
  }
}

void Traffic::Close() {
  const std::scoped_lock lock(mutex);
  closed = true;
  changed.notify_all();
}

void Traffic::Open() {
  const std::scoped_lock lock(mutex);
  closed = false;
}

}  // namespace local_server
