#pragma once

#include "engine/render/mesh/mesh_asset.h"
#include "engine/render/world/camera.h"
#include "game/prelude.h"
#include "game/race/track/track_layout.h"

namespace game {

/// The light, the snow and the scenery of a resort, from assets/scenery/<name>.yaml.
struct CourseTheme {
  /// The snow is mottled between a lit and a shaded colour.
  struct Snow {
    Color lit, shade;
    RECORD(lit, shade)
  };

  struct Plant {
    MeshAsset mesh;
    /// How often it is picked, against the others of its list.
    float weight = 1;
    Vec2 scale{0.8f, 1.2f};
    RECORD(mesh, weight, scale)
  };

  /// Things that stand beside the slope, on alternate sides.
  struct Row {
    std::vector<MeshAsset> meshes;
    /// World units from one to the next; 0 for none at all.
    float spacing = 0;
    RECORD(meshes, spacing)
  };

  static CourseTheme Load(const std::string& name);

  Atmosphere atmosphere;
  Palette palette;
  Snow piste, wild;
  /// The dye along the slope's sides.
  Color line = CLEAR;

  /// One length of what edges the slope on its right, running along y.
  MeshAsset edge;
  /// The share of the land that `forest` covers.
  float density = 1;
  std::vector<Plant> forest;
  /// Low things, for the verge and the clearings.
  std::vector<Plant> undergrowth;
  Row landmarks, lamps;
  /// The colour of the snow under a lamp.
  Color lamplight;
  float crowdSpacing = 0;

  /// The obstacles, and one rib of a tunnel.
  MeshAsset tree, rock, tunnel;
  /// Anything that moves over the whole scene.
  Template sky;

  RECORD(atmosphere, palette, piste, wild, line, edge, density, forest, undergrowth, landmarks, lamps,
         lamplight, crowdSpacing, tree, rock, tunnel, sky)
};

/// How far the scenery reaches above the start, below the finish and beyond the slope's edges: past all that
/// the camera can see.
inline constexpr float SCENERY_ABOVE = 36, SCENERY_BELOW = 120, SCENERY_BESIDE = 20;

/// The point `beyond` units outside the slope's edge; `side` is -1 for the left and 1 for the right.
Vec2 BesideSlope(const TrackLayout& layout, float y, float side, float beyond);

std::vector<Vec2> LampPositions(const TrackLayout& layout, const CourseTheme& theme);

/// Smooth hills and hollows between 0 and 1, about one unit across.
float Mottle(Vec2 point, unsigned seed);

/// Gives the camera a track's light, whichever of the two is made first.
class CourseAir : public Component {
  COMPONENT(CourseAir, Component)

 public:
  Atmosphere atmosphere;

  void LateUpdate() override;
};

}  // namespace game
