#include "autopilot/racing_line.h"

#include <limits>

#include "game/race/track/track_plan.h"

namespace autopilot {
namespace {

using game::Feature;
using game::FeatureKind;
using game::TrackLayout;

constexpr float ROW_SPACING = 2;
constexpr float CELL_WIDTH = 0.25f;
constexpr float RUN_OUT = 30;
/// The steepest traverse that the search considers, in cells per row.
constexpr int MAX_SIDESTEP = 7;

/// Room kept to poles at full boldness, and to everything solid.
constexpr float POLE_CLEARANCE = 1.35f;
constexpr float SOLID_CLEARANCE = 1.9f;
/// Added to the clearance of solids by the most timid line.
constexpr float TIMID_CLEARANCE = 0.8f;

/// Costs per row, against the square of the sidestep in units.
constexpr float BLOCKED_COST = 1000;
constexpr float DEEP_SNOW_COST = 0.6f;
constexpr float BIG_JUMP_REWARD = 6;
constexpr float OFF_CENTRE_COST = 0.0005f;

constexpr int SMOOTHING_PASSES = 1500;
/// How much smoothing prefers a short line to a straight one.
constexpr float TAUTNESS = 0.03f;

/// What it costs to ski through each place across one row of the slope.
struct Row {
  float firstX = 0;
  std::vector<float> costs;
  /// Cells that the smoothed line may not enter.
  std::vector<bool> closed;

  float X(size_t cell) const { return firstX + static_cast<float>(cell) * CELL_WIDTH; }
};

bool IsBigJump(FeatureKind kind) {
  return kind == FeatureKind::SmallBridge || kind == FeatureKind::Bridge || kind == FeatureKind::RockJump ||
         kind == FeatureKind::LongJump;
}

bool IsSmallJump(FeatureKind kind) {
  return kind == FeatureKind::Snag || kind == FeatureKind::Drum || kind == FeatureKind::Bump;
}

/// The cost that one feature adds to a place. `offset` leads from the feature to the place.
float CostOf(const Feature& feature, engine::Vec2 offset, float boldness) {
  const engine::Vec2 outside = glm::abs(offset) - feature.size / 2.f;
  const float clearance = SOLID_CLEARANCE + TIMID_CLEARANCE * (1 - boldness);
  if (feature.kind == FeatureKind::Gate) {
    const float room = engine::Lerp(CELL_WIDTH * 2, feature.size.x / 2 - POLE_CLEARANCE, boldness);
    const bool level = offset.y < ROW_SPACING / 2 && offset.y > -ROW_SPACING * 1.5f;
    return level && std::abs(offset.x) > room ? BLOCKED_COST : 0;
  }
  if (feature.kind == FeatureKind::Tunnel) {
    return outside.y < clearance + ROW_SPACING && outside.x > -clearance ? BLOCKED_COST : 0;
  }
  if (game::IsObstacle(feature.kind)) {
    return outside.x < clearance && outside.y < clearance + ROW_SPACING / 2 ? BLOCKED_COST : 0;
  }
  if (IsBigJump(feature.kind)) return outside.y < 0.5f && outside.x > -1 ? BIG_JUMP_REWARD : 0;
  if (IsSmallJump(feature.kind)) return 0;
  const bool inDeepSnow = feature.kind == FeatureKind::DeepSnow && glm::length(offset / feature.size) < 0.55f;
  return inDeepSnow ? DEEP_SNOW_COST * boldness : 0;
}

Row Survey(const TrackLayout& track, float y, float boldness) {
  const float centre = track.line.XAt(y);
  const int reach = static_cast<int>((track.halfWidth - SOLID_CLEARANCE - TIMID_CLEARANCE) / CELL_WIDTH);
  Row row{(std::round(centre / CELL_WIDTH) - static_cast<float>(reach)) * CELL_WIDTH,
          std::vector<float>(2 * reach + 1), std::vector<bool>(2 * reach + 1)};
  for (const Feature& feature : track.features) {
    if (std::abs(y - feature.position.y) > feature.size.y / 2 + 3 * ROW_SPACING) continue;
    for (size_t cell = 0; cell < row.costs.size(); ++cell) {
      const float cost = CostOf(feature, engine::Vec2{row.X(cell), y} - feature.position, boldness);
      row.costs[cell] += cost;
      row.closed[cell] = row.closed[cell] || cost > 0;
    }
  }
  for (size_t cell = 0; cell < row.costs.size(); ++cell) {
    row.costs[cell] += OFF_CENTRE_COST * (row.X(cell) - centre) * (row.X(cell) - centre);
  }
  return row;
}

/// The cell of each row on the cheapest way down from the middle of the first.
std::vector<size_t> CheapestWay(const std::vector<Row>& rows) {
  const int width = static_cast<int>(rows.front().costs.size());
  std::vector<float> costBelow(width);
  std::vector<std::vector<int>> next(rows.size(), std::vector<int>(width));
  for (size_t index = rows.size() - 1; index-- > 0;) {
    const Row& below = rows[index + 1];
    const int shift = engine::RoundToInt((rows[index].firstX - below.firstX) / CELL_WIDTH);
    std::vector<float> costs(width, std::numeric_limits<float>::max());
    for (int cell = 0; cell < width; ++cell) {
      for (int sidestep = -MAX_SIDESTEP; sidestep <= MAX_SIDESTEP; ++sidestep) {
        const int target = cell + shift + sidestep;
        if (target < 0 || target >= width) continue;
        const float across = static_cast<float>(sidestep) * CELL_WIDTH;
        const float cost = across * across + below.costs[target] + costBelow[target];
        if (cost < costs[cell]) costs[cell] = cost, next[index][cell] = target;
      }
    }
    costBelow = std::move(costs);
  }
  std::vector<size_t> way{static_cast<size_t>(width / 2)};
  while (way.size() < rows.size()) way.push_back(next[way.size() - 1][way.back()]);
  return way;
}

/// The stretch of a row around `cell` that is as open, or as closed, as the cell itself.
std::pair<float, float> CorridorAt(const Row& row, size_t cell) {
  const auto fits = [&](size_t other) {
    return !row.closed[other] || (row.closed[cell] && row.costs[other] < BLOCKED_COST);
  };
  size_t first = cell, last = cell;
  while (first > 0 && fits(first - 1)) --first;
  while (last + 1 < row.costs.size() && fits(last + 1)) ++last;
  return {row.X(first), row.X(last)};
}

/// Relaxes the way like a bent lath held inside its corridor.
std::vector<float> Smooth(const std::vector<Row>& rows, const std::vector<size_t>& way) {
  std::vector<float> xs;
  std::vector<std::pair<float, float>> corridor;
  for (size_t index = 0; index < rows.size(); ++index) {
    xs.push_back(rows[index].X(way[index]));
    corridor.push_back(CorridorAt(rows[index], way[index]));
  }
  xs[1] = xs[0];
  for (int pass = 0; pass < SMOOTHING_PASSES; ++pass) {
    for (size_t i = 2; i + 2 < xs.size(); ++i) {
      const float near = xs[i - 1] + xs[i + 1], far = xs[i - 2] + xs[i + 2];
      const float relaxed = ((4 + TAUTNESS) * near - far) / (6 + 2 * TAUTNESS);
      xs[i] = std::clamp(relaxed, corridor[i].first, corridor[i].second);
    }
  }
  return xs;
}

}  // namespace

RacingLine::RacingLine(const TrackLayout& track, float boldness) {
  std::vector<Row> rows;
  for (float y = 0; y > track.finishY - RUN_OUT; y -= ROW_SPACING) rows.push_back(Survey(track, y, boldness));
  xs = Smooth(rows, CheapestWay(rows));
}

float RacingLine::XAt(float y) const {
  const float along = std::clamp(-y / ROW_SPACING, 0.f, static_cast<float>(xs.size() - 2));
  const auto row = static_cast<size_t>(along);
  return engine::Lerp(xs[row], xs[row + 1], along - static_cast<float>(row));
}

float RacingLine::SlopeAt(float y) const {
  return (XAt(y - ROW_SPACING / 2) - XAt(y + ROW_SPACING / 2)) / ROW_SPACING;
}

}  // namespace autopilot
