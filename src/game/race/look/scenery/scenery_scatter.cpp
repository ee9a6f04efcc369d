/*
 * Fills the land round the slope from a single stream of random numbers seeded by the layout.
 * Edges, lamps, landmarks, crowds and forest are placed in turn. Lamps, landmarks and spectators
 * leave clearings behind, which later steps read to keep out of their way. Meshes that share a
 * look are registered once as a kind, and the single items refer to it by number. A draw added or
 * dropped anywhere shifts what comes after it.
 */
#include "game/race/look/scenery/scenery_scatter.h"

#include "engine/core/random.h"
#include "engine/render/world/mesh_scatter.h"
#include "game/race/look/scenery/course_features.h"

namespace game {
namespace {

constexpr float EDGE_LENGTH = 3, EDGE_DISTANCE = 0.2f;
/// Lengths of the edge are turned in steps of this many degrees, so that few pictures serve a whole track.
constexpr float EDGE_TURN_STEP = 6;

constexpr Vec2 FOREST_CELL(3.6f, 4.6f);
constexpr float FOREST_DISTANCE = 1.5f;
/// Deeper in the forest the trees hide their shadows, which are not worth their pixels there.
constexpr float SHADOWED_DEPTH = 5;
constexpr float CLEARING_SIZE = 14;
/// The chance that a place with no tree gets undergrowth.
constexpr float UNDERGROWTH_CHANCE = 0.55f;
/// The forest closes the slope this far above the start and below the run-out.
constexpr float CLOSED_ABOVE = 10, CLOSED_BELOW = 16;
constexpr std::array PLANT_TURNS{0.f, 160.f};

constexpr float LANDMARK_DISTANCE = 3.2f, LANDMARK_CLEARING = 5.5f;

constexpr std::array SPECTATORS{"people/watching", "people/cheering", "people/flag_waver"};
constexpr float SPECTATOR_SPACING = 1.8f, SPECTATOR_CLEARING = 2.8f, CROWD_DISTANCE = 1.3f, CROWD_LENGTH = 9;
constexpr std::array<Color, 5> COATS{{{0.94f, 0.27f, 0.24f},
                                      {0.11f, 0.44f, 0.88f},
                                      {1, 0.75f, 0.15f},
                                      {0.1f, 0.7f, 0.55f},
                                      {0.55f, 0.33f, 0.9f}}};

class Scatterer {
 public:
  Scatterer(MeshScatter& scatter, const TrackLayout& layout, const CourseTheme& theme)
      : scatter(scatter), layout(layout), theme(theme), random(layout.seed), end(layout.finishY - RUN_OUT) {}

  // The order matters: crowds avoid the clearings of lamps and landmarks, and the forest comes
  // last because it avoids those of the crowds too.
  void Scatter() {
    AddEdges();
    AddLamps();
    AddLandmarks();
    AddCrowds();
    AddForest();
  }

 private:
  struct Clearing {
    Vec2 center;
    float radius;
  };

  template <class List>
  const auto& AnyOf(const List& list) {
    // The list must not be empty; callers check theirs beforehand.
    return list[random.Range(0, static_cast<int>(list.size()))];
  }

  /// `turn` is degrees about the upright; a `side` of -1 mirrors the mesh; `coat` is a place in `COATS`.
  size_t KindOf(const MeshAsset& mesh, float turn = 0, float side = 1, int coat = -1) {
    // The key compares floats exactly, so turns have to come from a small set of values. A freely
    // random turn would register a new kind for nearly every item.
    const auto [kind, isNew] = kinds.try_emplace({mesh.Get()->id, turn, side, coat});
    if (!isNew) return kind->second;
    Palette palette = theme.palette;
    // A coat replaces the theme's palette entirely. The hat takes the colour two places on,
    // wrapping round: coat 4 goes with hat 1.
    if (coat >= 0) palette = {{"coat", COATS[coat]}, {"hat", COATS[(coat + 2) % COATS.size()]}};
    Mat4 shape = glm::mat4_cast(FromEuler({0, 0, turn}));
    // Negating the first column flips the mesh along its own x before the turn is applied.
    shape[0] *= side;
    return kind->second = scatter.AddKind({mesh, std::move(palette), shape});
  }

  /// What stands just downhill of a thing would hide it, so its clearing is shifted that way.
  void Clear(Vec2 position, float radius) { clearings.push_back({position - Vec2(0, radius / 2), radius}); }

  bool IsCleared(Vec2 position) const {
    return std::ranges::any_of(clearings, [&](const Clearing& clearing) {
      return glm::distance(clearing.center, position) < clearing.radius;
    });
  }

  void AddEdges() {
    for (float y = CLOSED_ABOVE - EDGE_LENGTH; y > end;) {
      // The two samples lie one unit apart in y about the middle of the piece, so their difference
      // is the slope of the line. A drift of 0.5 gives 26.6 degrees, which is rounded to 24.
      const float slant = std::atan(layout.line.XAt(y - EDGE_LENGTH / 2 - 0.5f) -
                                    layout.line.XAt(y - EDGE_LENGTH / 2 + 0.5f));
      const float turn = std::round(glm::degrees(slant) / EDGE_TURN_STEP) * EDGE_TURN_STEP;
      // A slanted piece covers less y than its length: 2.68 instead of 3 at 26.6 degrees. Stepping
      // by the full length would leave gaps in bends.
      const float drop = EDGE_LENGTH * std::cos(slant);
      for (const float side : {-1.f, 1.f}) {
        scatter.Add({KindOf(theme.edge, turn, side), BesideSlope(layout, y - drop / 2, side, EDGE_DISTANCE)});
      }
      y -= drop;
    }
  }

  void AddLamps() {
    for (const Vec2& lamp : LampPositions(layout, theme)) {
      scatter.Add({KindOf(AnyOf(theme.lamps.meshes)), lamp});
      Clear(lamp, SPECTATOR_CLEARING);
    }
  }

  void AddLandmarks() {
    if (theme.landmarks.spacing <= 0 || theme.landmarks.meshes.empty()) return;
    float side = -1;
    // The gap varies by 30 percent either way: a spacing of 20 gives 14 to 26.
    for (float y = -16; y > layout.finishY + 20; y -= theme.landmarks.spacing * random.Range(0.7f, 1.3f)) {
      const Vec2 position = BesideSlope(layout, y, side, LANDMARK_DISTANCE);
      scatter.Add({KindOf(AnyOf(theme.landmarks.meshes), -20 * side), position});
      Clear(position, LANDMARK_CLEARING);
      side = -side;
    }
  }

  void AddCrowds() {
    // A copy is taken because `AddSpectator` adds clearings of its own. Against the live list, one
    // spectator would shut out the next: that place, 1.8 further down, is only 0.4 from the
    // shifted centre, well within 2.24.
    const std::vector<Clearing> occupied = clearings;
    const auto line = [&](float from, float to, float side, int rows) {
      for (float y = from; y > to; y -= SPECTATOR_SPACING) {
        for (int row = 0; row < rows; ++row) {
          AddSpectator(BesideSlope(layout, y, side, CROWD_DISTANCE + row * SPECTATOR_SPACING), occupied);
        }
      }
    };
    for (const float side : {-1.f, 1.f}) {
      line(4, -7, side, 2);
      line(layout.finishY + 12, end, side, 3);
    }
    // The test for a positive spacing is part of the condition because a spacing of 0 would never
    // move y.
    for (float y = -theme.crowdSpacing; theme.crowdSpacing > 0 && y > layout.finishY + 30;
         y -= theme.crowdSpacing) {
      line(y, y - CROWD_LENGTH, random.Value() < 0.5f ? -1 : 1, 2);
    }
    for (float x = -layout.halfWidth - 3; x < layout.halfWidth + 3; x += SPECTATOR_SPACING) {
      for (const float back : {2.f, 4.f}) AddSpectator({layout.line.XAt(end) + x, end - back}, occupied);
    }
  }

  void AddSpectator(Vec2 place, const std::vector<Clearing>& occupied) {
    const auto isIn = [&](const Clearing& clearing) {
      return glm::distance(clearing.center, place) < clearing.radius * 0.8f;
    };
    // The draw stands first, so it is made even for an occupied place. About a fifth of the free
    // places stay empty, which breaks up the rows.
    if (random.Value() < 0.2f || std::ranges::any_of(occupied, isIn)) return;
    const auto pose = static_cast<size_t>(random.Range(0, static_cast<int>(SPECTATORS.size())));
    const int coat = random.Range(0, static_cast<int>(COATS.size()));
    // Items in braces are evaluated from left to right, which keeps the order of the draws fixed.
    // The first pose gets no hop.
    scatter.Add({.kind = KindOf(MeshAsset::Load(SPECTATORS[pose]), 0, 1, coat),
                 .position = place + Vec2{random.Range(-0.3f, 0.3f), random.Range(-0.5f, 0.5f)},
                 .scale = random.Range(0.8f, 1.f),
                 .hop = pose > 0 ? random.Range(0.1f, 0.45f) : 0});
    Clear(place, SPECTATOR_CLEARING);
  }

  void AddForest() {
    for (float y = SCENERY_ABOVE; y > layout.finishY - SCENERY_BELOW; y -= FOREST_CELL.y) {
      const bool closed = y > CLOSED_ABOVE || y < end - CLOSED_BELOW;
      // On closed rows `beyond` starts negative, inside the slope. With a half width of 9 it
      // starts at -7.2, which is 1.8 from the middle; the two sides then meet one cell, 3.6,
      // apart.
      const float nearest = closed ? FOREST_CELL.x / 2 - layout.halfWidth : FOREST_DISTANCE;
      for (const float side : {-1.f, 1.f}) {
        for (float beyond = nearest; beyond < SCENERY_BESIDE; beyond += FOREST_CELL.x) {
          // Sideways jitter only points outwards, so no plant comes nearer to the open slope than
          // `FOREST_DISTANCE`.
          const Vec2 jitter = FOREST_CELL * Vec2{random.Range(0.f, 0.4f), random.Range(-0.35f, 0.35f)};
          Plant(BesideSlope(layout, y + jitter.y, side, beyond + jitter.x), beyond < SHADOWED_DEPTH);
        }
      }
    }
  }

  void Plant(Vec2 position, bool castsShadow) {
    if (IsCleared(position)) return;
    // Broad noise and a single draw count equally, so clearings have ragged edges. Noise of 0.8
    // and a draw of 0.5 give 0.65: undergrowth at a density of 0.6, forest at 0.7.
    const float openness = (Mottle(position / CLEARING_SIZE, layout.seed + 1) + random.Value()) / 2;
    const bool wooded = openness < theme.density;
    const std::vector<CourseTheme::Plant>& plants = wooded ? theme.forest : theme.undergrowth;
    if (plants.empty() || (!wooded && random.Value() > UNDERGROWTH_CHANCE)) return;

    const CourseTheme::Plant& plant = Pick(plants);
    const float brightness = random.Range(0.92f, 1.f);
    // Blue is dimmed half as much as red and green, so darker plants look cooler. Undergrowth
    // casts its shadow at any depth.
    scatter.Add({.kind = KindOf(plant.mesh, AnyOf(PLANT_TURNS)),
                 .position = position,
                 .scale = random.Range(plant.scale.x, plant.scale.y),
                 .tint = {brightness, brightness, Lerp(brightness, 1, 0.5f)},
                 .castsShadow = castsShadow || !wooded});
  }

  const CourseTheme::Plant& Pick(const std::vector<CourseTheme::Plant>& plants) {
    float total = 0;
    for (const auto& plant : plants) total += plant.weight;
    float roll = random.Range(0.f, total);
    for (const auto& plant : plants) {
      // With weights 1 and 3, a roll of 2.5 falls to 1.5 and then to -1.5, which picks the second
      // plant.
      if ((roll -= plant.weight) < 0) return plant;
    }
    // Rounding can leave the roll at or just above zero after the last weight. The list must not
    // be empty.
    return plants.back();
  }

  MeshScatter& scatter;
  const TrackLayout& layout;
  const CourseTheme& theme;
  Random random;
  /// The y at which the slope is closed.
  float end;
  std::map<std::tuple<size_t, float, float, int>, size_t> kinds;
  std::vector<Clearing> clearings;
};

}  // namespace

void ScatterScenery(Object& dressing, const TrackLayout& layout, const CourseTheme& theme) {
  Scatterer(*dressing.GetInChildren<MeshScatter>(), layout, theme).Scatter();
}

}  // namespace game
