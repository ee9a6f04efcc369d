#pragma once

#include <vector>

namespace game {

/// The middle of the slope: a smooth curve through evenly spaced bends, from the origin to the finish.
class CourseLine {
 public:
  CourseLine() = default;
  /// `bends` are the x of the curve at equal steps down `length`, the last at the finish.
  CourseLine(const std::vector<float>& bends, float length);

  /// The curve runs straight on above the start and below the finish.
  float XAt(float y) const;

 private:
  std::vector<float> knots{0};
  float spacing = 1;
};

}  // namespace game
