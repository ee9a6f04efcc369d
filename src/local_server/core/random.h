#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <utility>

namespace local_server {

/// Dice that roll alike with every standard library, which its distributions do not.
class Random {
 public:
  /// The same keys (a season and a resort, say) give the same rolls, so what is simulated need not be stored.
  explicit Random(std::initializer_list<std::int64_t> keys) {
    std::seed_seq seeds(keys);
    generator.seed(seeds);
  }

  /// Both ends included.
  int Between(int lowest, int highest) {
    return lowest + static_cast<int>(generator() % static_cast<unsigned>(highest - lowest + 1));
  }

  /// From 0 up to, but not including, 1.
  double Fraction() { return static_cast<double>(generator()) / (std::mt19937::max() + 1.0); }

  /// One element of a list that is not empty.
  const auto& Pick(const auto& list) { return list.at(Between(0, static_cast<int>(list.size()) - 1)); }

  void Shuffle(auto& list) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
      std::swap(list[last], list[Between(0, last)]);
    }
  }

 private:
  std::mt19937 generator;
};

}  // namespace local_server
