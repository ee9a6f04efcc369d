#pragma once

#include <vector>

namespace bench {

/// Readings of the three clocks, or the time between two readings, in milliseconds.
struct Times {
  double wall = 0;
  /// Processor time: of the main thread, and of all threads together.
  double mainThread = 0, process = 0;

  static Times Now();
  Times operator-(const Times& earlier) const;
};

double ResidentMegabytes();
double PeakResidentMegabytes();

/// The value that `share` of the values do not exceed; 0 for none.
double Percentile(std::vector<double> values, double share);
double Mean(const std::vector<double>& values);

}  // namespace bench
