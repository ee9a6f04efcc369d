#include "local_server/http/traffic.h"

#include "local_server/core/json.h"

namespace local_server {
namespace {

/// Subjects are named by whoever calls, so their number needs a bound.
constexpr std::size_t MAX_COUNTED_SUBJECTS = 1000;
constexpr std::size_t MAX_SUBJECT_LENGTH = 100;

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
  ++releases;
  changed.notify_all();
}

int Traffic::Count(const std::string& subject) const {
  const std::scoped_lock lock(mutex);
  return counts.contains(subject) ? counts.at(subject) : 0;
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
  return fault;
}

Fault Traffic::TakeFault(const Exchange& exchange) {
  const auto rule = std::ranges::find_if(rules, [&](const Rule& candidate) {
    return candidate.subject.empty() || std::ranges::count(exchange.subjects, candidate.subject) > 0;
  });
  if (rule == rules.end()) return {};
  Fault fault = rule->fault;
  if (--rule->times == 0) rules.erase(rule);
  return fault;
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
