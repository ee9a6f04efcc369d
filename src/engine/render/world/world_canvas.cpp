/*
 * Gathers quads in groups, each with one surface, order and depth, then sorts the groups and
 * paints them. `Begin` sets the view and light and must come first. If `SettledSlice` returns a
 * slice, `BeginSettled`, the drawing of what is settled and `PaintSettled` follow before the
 * frame's own quads are added, because both passes use the same lists and clear them. `PaintTo`
 * then paints the frame. Mesh stamps come from an atlas kept between frames or from a sheet for
 * moving figures, and become quads like the rest.
 */
#include "engine/render/world/world_canvas.h"

namespace engine {
namespace {

/// Stills are drawn this much finer than the view, and serve until it has zoomed outside these factors of
/// that.
constexpr float STILL_RESERVE = 1.15f, COARSEST_VIEW = 0.45f, FINEST_VIEW = 1.25f;
/// Shadows are drawn coarser, which softens them.
constexpr float STILL_SHADOW_DETAIL = 0.25f, MOVING_SHADOW_DETAIL = 0.5f;

/// The sheets' sizes serve a screen of this height, and are multiplied for a taller one.
constexpr int SHEET_SCREEN_HEIGHT = 1100;
constexpr PixelSize MOVING_SHEET{768, 512};
/// The stills of the courses in the sun, at night and in the storm take up to 1250x780 of an atlas. A course
/// whose stills do not fit in the first moves to the larger one, and they are drawn again there.
constexpr PixelSize FIRST_STILL_ATLAS{1280, 832}, LARGEST_STILL_ATLAS{1280, 1280};

// A screen 1440 high gets a moving sheet of 1536x1024 instead of 768x512.
PixelSize ForScreen(PixelSize size, Vec2 screen) {
  const int factor = screen.y > SHEET_SCREEN_HEIGHT ? 2 : 1;
  return {size.width * factor, size.height * factor};
}

void Mix(size_t& hash, Vec3 value) {
  for (int axis = 0; axis < 3; ++axis) MixHash(hash, static_cast<size_t>(RoundToInt(value[axis] * 256)));
}

void Mix(size_t& hash, Color color) {
  Mix(hash, Vec3(color.ToVec4()));
  MixHash(hash, static_cast<size_t>(RoundToInt(color.a * 256)));
}

Rect BoundsOf(const Quad& quad) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const PaintVertex& corner : quad) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  return bounds;
}

/// The empty start of a union.
constexpr Rect NOTHING{Vec2(INFINITY), Vec2(-INFINITY)};

Rect Union(const Rect& a, const Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

size_t LightingKey(const WorldLight& lighting) {
  size_t hash = 0;
  Mix(hash, lighting.light.direction);
  Mix(hash, lighting.light.color);
  Mix(hash, lighting.light.ambient);
  Mix(hash, lighting.shadow);
  return hash;
}

// Leaves out the colours, so that pieces that differ only in those share one shadow, and the
// fourth column, which is the offset.
size_t ShapeKey(const MeshPiece& piece) {
  size_t hash = piece.mesh->id;
  for (int column = 0; column < 3; ++column) Mix(hash, Vec3(piece.placement[column]));
  return hash;
}

size_t ColoredKey(const MeshPiece& piece) {
  size_t hash = ShapeKey(piece);
  Mix(hash, Vec3(piece.tint.ToVec4()));
  for (const MeshPaint& paint : piece.mesh->paints) Mix(hash, Vec3(piece.ColorOf(paint).ToVec4()));
  return hash;
}

}  // namespace

// The old lighting must still be in place while the sheets are prepared, since a change of light
// is found by comparing the two.
void WorldCanvas::Begin(const WorldView& newView, const WorldLight& newLighting) {
  view = newView;
  PrepareSheets(newLighting);
  lighting = newLighting;
  groups.clear();
  quads.clear();
}

void WorldCanvas::PrepareSheets(const WorldLight& newLighting) {
  const PixelSize sheetSize = ForScreen(MOVING_SHEET, view->screen);
  const bool resized = !moving || !*moving || moving->Target().Size() != sheetSize;
  if (resized) {
    moving.emplace(sheetSize);
    stills.emplace(ForScreen(FIRST_STILL_ATLAS, view->screen));
  } else if (const PixelSize largest = ForScreen(LARGEST_STILL_ATLAS, view->screen);
             stills->HasOverflowed() && stills->Size() != largest) {
    stills.emplace(largest);
  }

  const float zoom = view->pixelsPerUnit / stillPixelsPerUnit;
  // For a view of 100 pixels a unit the stills are drawn at 115, and serve from 51.75 to 143.75.
  // The shadow's colour is not compared, as it is applied only when a shadow is painted.
  if (resized || stills->HasOverflowed() || zoom < COARSEST_VIEW || zoom > FINEST_VIEW ||
      newLighting.light != lighting.light || view->axes != stillAxes) {
    stills->Clear();
    stillPixelsPerUnit = view->pixelsPerUnit * STILL_RESERVE;
    stillAxes = view->axes;
  }
}

std::optional<SettledPicture::Slice> WorldCanvas::SettledSlice(size_t version) {
  if (version == 0) {
    settled.Forget();
    settledVersion = 0;
    return std::nullopt;
  }
  settledVersion = version;
  MixHash(settledVersion, LightingKey(lighting));
  // Keeps the hash from being 0, which `ShowsSettled` takes for no picture.
  settledVersion |= 1;
  return settled.Plan(*view, settledVersion);
}

void WorldCanvas::BeginSettled(const SettledPicture::Slice& slice) {
  frameView = view;
  view = slice.view;
  settledSlice = slice;
  groups.clear();
  quads.clear();
}

void WorldCanvas::PaintSettled(Painter& painter, Color background) {
  settled.Paint(painter, *settledSlice, background, [&] { PaintGroups(painter); });
  view = frameView;
  groups.clear();
  quads.clear();
}

// Quads belong to the group opened last, so a group is a run in `quads` that ends where the next
// one begins.
void WorldCanvas::Open(const Surface& surface, int order, Vec3 anchor) {
  if (!groups.empty()) groups.back().endQuad = quads.size();
  groups.push_back({surface, order, view->Depth(anchor), quads.size(), quads.size()});
}

// What is not found is drawn into the atlas at once. Body and shadow are looked up apart, as one
// shadow may serve several colourings.
WorldCanvas::Still WorldCanvas::FindStill(const MeshPiece& piece, bool withShadow) {
  const size_t bodyKey = ColoredKey(piece), shadowKey = ShapeKey(piece);
  Still still{stills->Find(bodyKey), withShadow ? stills->Find(shadowKey) : nullptr};
  if (!still.body) {
    still.body =
        stills->Add(bodyKey, Figure::Lit({&piece, 1}, {view->axes, lighting.light}), stillPixelsPerUnit);
  }
  if (withShadow && !still.shadow) {
    still.shadow = stills->Add(shadowKey, ShadowOf({&piece, 1}), stillPixelsPerUnit * STILL_SHADOW_DETAIL);
  }
  return still;
}

void WorldCanvas::AddStill(const Still& still, Vec3 position, float scale, Color tint, int order) {
  if (still.shadow) AddShadow(*still.shadow, position, scale, tint.a);
  if (still.body) AddStamp(*still.body, position, scale, tint, order);
}

void WorldCanvas::AddMoving(std::span<const MeshPiece> pieces, Vec3 position, Color tint, int order) {
  const Figure figure = Figure::Lit(pieces, {view->axes, lighting.light});
  const Vec2 origin = view->ToPixels(position);
  // A shift of at most half a pixel each way, in the plane of the screen, so that the figure keeps
  // its place in the pixel grid as it moves. At 100 pixels a unit, going from 10.3 to 10 takes
  // 0.003 units.
  const Vec3 toWholePixel =
      glm::transpose(view->axes) * Vec3(glm::round(origin) - origin, 0) / view->pixelsPerUnit;
  if (const auto stamp = moving->Add(figure, view->pixelsPerUnit)) {
    AddStamp(*stamp, position + toWholePixel, 1, tint, order);
  }
}

void WorldCanvas::AddMovingShadow(std::span<const MeshPiece> pieces, Vec3 position, float strength) {
  if (const auto stamp = moving->Add(ShadowOf(pieces), view->pixelsPerUnit * MOVING_SHADOW_DETAIL)) {
    AddShadow(*stamp, position, 1, strength);
  }
}

void WorldCanvas::AddSettledStill(const Still& still, Vec3 position, float scale, Color tint, int order) {
  // If no group was opened, the last one is not this still's and must not be marked. The shadow is
  // left out, being in the picture already.
  if (still.body && AddStamp(*still.body, position, scale, tint, order)) groups.back().inPicture = true;
}

Figure WorldCanvas::ShadowOf(std::span<const MeshPiece> pieces) const {
  return Figure::Silhouette(pieces, view->axes * PlanarShadow(lighting.light.direction));
}

void WorldCanvas::AddShadow(const Stamp& stamp, Vec3 position, float scale, float strength) {
  // The position is projected too, so the shadow of a raised body slides along the light to the
  // ground.
  AddStamp(stamp, PlanarShadow(lighting.light.direction) * position, scale,
           lighting.shadow.WithAlpha(lighting.shadow.a * strength), WorldOrder::SHADOWS);
}

bool WorldCanvas::AddStamp(const Stamp& stamp, Vec3 position, float scale, Color tint, int order) {
  const Vec2 origin = view->ToPixels(position);
  const float pixels = view->pixelsPerUnit * scale;
  const Rect area{origin + stamp.area.min * pixels, origin + stamp.area.max * pixels};
  if (area.Intersection({{}, view->screen}).IsEmpty()) return false;
  Open({.region = {stamp.texture, stamp.uv}}, order, position);
  const auto corner = [&](size_t index) {
    const Vec2 fraction = stamp.outline[std::min(index, stamp.outline.size() - 1)];
    return PaintVertex{area.min + area.Size() * fraction, fraction, tint};
  };
  // A fan of quads round the first corner. Eight corners give three quads; with five, the second
  // quad repeats the last corner, as the index is capped.
  for (size_t i = 1; i + 1 < stamp.outline.size(); i += 2)
    Add({corner(0), corner(i), corner(i + 1), corner(i + 2)});
  return true;
}

void WorldCanvas::PaintTo(Painter& painter) {
  // The quads sample this sheet, so its figures must be drawn first.
  moving->Render();
  if (ShowsSettled()) settled.Show(painter, *view);
  PaintGroups(painter);
}

std::optional<Rect> WorldCanvas::PaintedOver(const Group& group) const {
  Rect bounds = NOTHING;
  for (size_t i = group.firstQuad; i < group.endQuad; ++i) bounds = Union(bounds, BoundsOf(quads[i]));
  if (bounds.Intersection(allPainted).IsEmpty()) return std::nullopt;
  Rect over = NOTHING;
  for (const Rect& rect : painted) {
    if (const Rect both = rect.Intersection(bounds); !both.IsEmpty()) over = Union(over, both);
  }
  if (over.IsEmpty()) return std::nullopt;
  // Whole pixels, and one more round them, so that no pixel that both touch is left out.
  return Rect{glm::floor(over.min) - 1.f, glm::ceil(over.max) + 1.f};
}

void WorldCanvas::PaintGroups(Painter& painter) {
  if (groups.empty()) return;
  // The last group is closed before sorting, after which another may be at the back. Groups refer
  // to quads by index, so the quads need not move.
  groups.back().endQuad = quads.size();
  std::ranges::stable_sort(groups, {},
                           [](const Group& group) { return std::pair(group.order, -group.depth); });

  painted.clear();
  allPainted = NOTHING;
  const Rect clip = painter.state.clip;
  for (const Group& group : groups) {
    // A settled still is in the picture already: it is painted again only where something painted before
    // it in this frame lies over it. Anywhere else that would cost pixels and only thicken its soft edge.
    const std::optional<Rect> over = group.inPicture ? PaintedOver(group) : std::nullopt;
    if (group.inPicture && !over) continue;
    // The overlap is in the canvas's pixels and the clip is in the painter's, hence the transform.
    painter.state.clip = over ? clip.Intersection(painter.state.transform(*over)) : clip;
    for (size_t i = group.firstQuad; i < group.endQuad; ++i) {
      painted.push_back(over ? BoundsOf(quads[i]).Intersection(*over) : BoundsOf(quads[i]));
      allPainted = Union(allPainted, painted.back());
    }
    const Surface& surface = group.surface;
    painter.state.tiles = surface.tiles;
    TextureRegion region = surface.region;
    if (surface.sprite && *surface.sprite) {
      // A sprite 2 units wide and 460 pixels across is asked for at half size when stills have 115
      // pixels a unit. Going by the stills' scale, not the view's, keeps that size steady while
      // the view zooms.
      region = painter.Find(*surface.sprite,
                            stillPixelsPerUnit * surface.spriteWidth / surface.sprite->FullSize().x);
    }
    for (size_t i = group.firstQuad; i < group.endQuad; ++i) {
      // Fractions are overwritten with texture coordinates, so the quads can be painted only once
      // and must then be cleared.
      for (PaintVertex& corner : quads[i]) corner.uv = region.At(corner.uv);
      painter.Polygon(quads[i], region, surface.additive);
    }
  }
  painter.state.clip = clip;
  painter.state.tiles = false;
}

}  // namespace engine
