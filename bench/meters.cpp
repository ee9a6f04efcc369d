/*
 * Takes readings of the process's clocks and memory from the kernel, and boils lists of samples
 * down to one figure. Nothing is kept between calls: a caller subtracts an earlier `Times` from a
 * later one to get a span.
 */
#include "bench/meters.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <numeric>
#include <string>

namespace bench {
namespace {

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// `field` includes its colon. `std::stod` skips the blanks and stops at the unit, so "VmRSS:
// 204800 kB" gives 200.
double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("The system does not report " + field);
}

}  // namespace

// The thread clock is that of the caller, so `mainThread` holds only when the main thread asks.
Times Times::Now() {
  return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_THREAD_CPUTIME_ID),
          Milliseconds(CLOCK_PROCESS_CPUTIME_ID)};
}

Times Times::operator-(const Times& earlier) const {
  return {wall - earlier.wall, mainThread - earlier.mainThread, process - earlier.process};
}

double ResidentMegabytes() {
  return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
  return StatusMegabytes("VmHWM:");
}

// The index is rounded down: 0.99 of 200 values is 197.01, so the third largest is returned.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

double Mean(const std::vector<double>& values) {
  return values.empty() ? 0 : std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

}  // namespace bench
