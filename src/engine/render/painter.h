#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/blur_pass.h"

namespace engine {

class ConvexShape;
class PictureCache;
class Sprite;

/// A flat transform: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin;

  Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
  /// The box around a transformed rectangle.
  Rect operator()(const Rect& rect) const;

  Vec2 Scale() const { return {glm::length(x), glm::length(y)}; }
  /// Neither turned nor mirrored.
  bool IsUpright() const { return x.x > 0 && y.y > 0 && std::abs(x.y) + std::abs(y.x) < 1e-5f; }
};

struct PaintVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// The colours that a rectangle's picture is multiplied with.
struct Paint {
  Color top;
  Color bottom = top;
  /// Adds light instead of covering.
  bool additive = false;
};

/// Collects flat shapes and draws them in as few calls as their textures allow.
///
/// It is made for a software rasteriser, where every pixel costs. Colours are premultiplied, so additive
/// shapes share a call with the others; clipping cuts the shapes themselves, so it shares one too; and large
/// shapes do without blending or texturing where they can.
class Painter {
 public:
  /// Applies to every shape that follows.
  struct State {
    /// From a shape's units to the target's pixels, y up.
    Affine transform;
    /// In pixels.
    Rect clip;
    float alpha = 1;
    /// The shapes are tiles of one large surface, and are treated as large themselves.
    bool tiles = false;
  } state;

  Painter();
  ~Painter();

  /// Starts a frame, with shapes in pixels and nothing clipped, on a screen of `background`. The context must
  /// be current. The screen is not cleared when an opaque shape covers it before anything is drawn.
  void Begin(PixelSize screen, float pixelsPerUnit, Color background);

  PixelSize Screen() const { return screen; }
  /// Pixels to a canvas unit, before any object's own scale.
  float PixelsPerUnit() const { return pixelsPerUnit; }

  PictureCache& Pictures() { return *pictures; }
  /// Lets the pictures go that the screens so far have needed, for a scene that needs `few` or many, and the
  /// blur's buffers too where few are needed: a scene with a world blurs only while it pauses.
  void Shed(bool few);
  /// The sprite, ready to be drawn at that many pixels to a unit of its size. Use it before asking for
  /// another.
  TextureRegion Find(const Sprite& sprite, float pixelsPerUnit, bool grayscale = false);

  /// Everything drawn so far, blurred by `radius` pixels.
  TextureRegion BlurredScreen(float radius);

  /// A region with no texture is plain colour.
  void Fill(const Rect& rect, const TextureRegion& region, const Paint& paint);

  /// A convex shape of up to eight corners. Their texture coordinates come from `region.At`.
  void Polygon(std::span<const PaintVertex> corners, const TextureRegion& region, bool additive = false);

  bool IsVisible(const Rect& rect) const;

  /// The nearest rectangle on whole pixels, for as long as the object is neither turned nor scaled.
  Rect Snap(const Rect& rect) const;

  /// Paints what `paint` adds into `area` of `target` over `background`, with shapes in pixels from the
  /// area's corner, then carries on with the screen as it was. The rest of the target is left as it was.
  void PaintInto(const gl::RenderTarget& target, const Rect& area, Color background,
                 const std::function<void()>& paint);

  /// Draws what has been collected to the bound target, which must be the size of the screen. Call it before
  /// using GL directly; any GL state may be changed afterwards.
  void Flush();

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
  };
  struct Batch {
    const gl::Texture* texture;
    bool blended;
    /// Only the texture, for shapes that are all white.
    bool copied;
    size_t firstIndex, indexCount;
  };

  void CreateResources();
  Batch& BatchFor(const gl::Texture* texture, bool blended, bool copied);
  bool CoversScreen(const ConvexShape& shape, const Rect& shown) const;
  void ClearScreenIfDue();
  void DrawBatches();

  PixelSize screen;
  float pixelsPerUnit = 1;
  /// Until something is drawn on the screen, or a shape makes it needless.
  std::optional<Color> dueClear;
  /// While painting into a target rather than the screen.
  bool intoTarget = false;
  std::unique_ptr<PictureCache> pictures;
  gl::Shader texturedShader, copyShader, plainShader;
  gl::Buffer buffer;
  BlurPass blur;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
};

}  // namespace engine
