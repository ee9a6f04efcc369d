/*
 * Gathers shapes into one list of vertices and one of indices, cut into batches that GL draws in
 * the order the shapes came. Polygon is where each shape goes through: it is transformed, clipped
 * and coloured on the CPU, then joins the last batch or opens a new one. Begin has to come first,
 * as it sets up the screen, the state and the picture cache. The cache calls Flush before it
 * reuses its atlas, because collected vertices hold coordinates into it. The clear of the screen
 * is put off until something must be drawn, so that a covering shape can cancel it.
 */
#include "engine/render/painter.h"

#include <GLES3/gl3.h>

#include "engine/render/convex_shape.h"
#include "engine/render/mesh/figure_sheet.h"
#include "engine/render/picture_cache.h"

namespace engine {
namespace {

constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform vec2 pixelSize;
out vec2 uv;
out vec4 color;
void main() {
  uv = cornerUv;
  color = cornerColor;
  gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
})";

constexpr std::string_view TEXTURED_SHADER = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

/// For large white shapes that are not tiles of one surface, which would then break into many calls: a
/// software rasteriser spends a good part of each pixel on blending in the colour.
constexpr std::string_view COPY_SHADER = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

constexpr std::string_view PLAIN_SHADER = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

/// From this share of the screen on, a shape is worth a draw call of its own to make its pixels cheaper.
constexpr float LARGE_SHAPE = 1 / 12.f;

/// Above this many pixels to a unit, a screen's pictures need the larger atlas.
constexpr float DENSE_SCREEN = 0.8f;
constexpr PixelSize ATLAS_SIZE{2048, 1536}, DENSE_ATLAS_SIZE{4096, 4096};

// With the blend of DrawBatches, the alpha written here decides how much of the background is
// taken away. Half opaque red gives {128, 0, 0, 128}, which halves what lies below; additive red
// gives {128, 0, 0, 0}, which leaves it whole and adds to it.
Pixel Premultiplied(Color color, float opacity, bool additive) {
  const float alpha = Clamp01(color.a * opacity);
  const auto channel = [&](float value) { return static_cast<uint8_t>(Clamp01(value) * alpha * 255 + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(additive ? 0 : 1)};
}

float Area(Vec2 size) {
  return size.x * size.y;
}

}  // namespace

Rect Affine::operator()(const Rect& rect) const {
  const Vec2 center = (*this)(rect.Center());
  // Half of what both sides span along each screen axis. A 4 by 2 rectangle after a quarter turn
  // has x * 4 = (0, 4) and y * 2 = (-2, 0), so it reaches (1, 2) from its centre.
  const Vec2 reach = (glm::abs(x * rect.Size().x) + glm::abs(y * rect.Size().y)) * 0.5f;
  return {center - reach, center + reach};
}

Painter::Painter() = default;
Painter::~Painter() = default;

void Painter::Begin(PixelSize screenSize, float canvasScale, Color background) {
  screen = screenSize;
  pixelsPerUnit = canvasScale;
  dueClear = background;
  state = {.clip = {{}, screen.ToVec2()}};
  if (!buffer) CreateResources();
  const PixelSize atlasSize = pixelsPerUnit > DENSE_SCREEN ? DENSE_ATLAS_SIZE : ATLAS_SIZE;
  // A new cache starts empty, so this happens only when there is none or when the density crosses
  // the limit.
  if (!pictures || pictures->LargestAtlas() != atlasSize) {
    pictures = std::make_unique<PictureCache>(atlasSize, [this] { Flush(); });
  }
  pictures->BeginFrame(screen);
}

void Painter::CreateResources() {
  // Begin sees the missing cache and builds a new one straight after.
  pictures.reset();
  texturedShader = gl::Shader(VERTEX_SHADER, TEXTURED_SHADER);
  copyShader = gl::Shader(VERTEX_SHADER, COPY_SHADER);
  plainShader = gl::Shader(VERTEX_SHADER, PLAIN_SHADER);
  buffer = gl::Buffer(sizeof(Vertex),
                      {{2, gl::Attribute::Float, offsetof(Vertex, position)},
                       {2, gl::Attribute::Float, offsetof(Vertex, uv)},
                       {4, gl::Attribute::NormalizedByte, offsetof(Vertex, color)}},
                      gl::Buffer::Usage::Stream);
}

TextureRegion Painter::Find(const Sprite& sprite, float density, bool grayscale) {
  // Without a sprite the region has no texture, which Polygon takes as plain colour.
  return sprite ? pictures->Find(sprite, density, grayscale) : TextureRegion{.opaque = true};
}

void Painter::Shed(bool few) {
  pictures->Shed(few);
  if (few) blur.Forget();
}

TextureRegion Painter::BlurredScreen(float radius) {
  // Shapes still waiting, and a clear still due, must reach the screen before it is read.
  Flush();
  return blur.Run(screen, radius);
}

bool Painter::IsVisible(const Rect& rect) const {
  // Tests the box around the transformed rectangle, so a turned one may count as visible when only
  // its box touches the clip.
  return !state.transform(rect).Intersection(state.clip).IsEmpty();
}

Rect Painter::Snap(const Rect& rect) const {
  const Affine& transform = state.transform;
  if (!transform.IsUpright() || glm::length(transform.Scale() - pixelsPerUnit) > 1e-4f) return rect;
  const Vec2 corner = (glm::round(transform(rect.min)) - transform.origin) / pixelsPerUnit;
  // The size is rounded up, less a hundredth of a pixel so that float noise does not add a whole
  // one. At 2 pixels to a unit, a width of 10.2 is 20.4 pixels, becomes 21 and comes back as 10.5
  // units.
  return {corner, corner + glm::ceil(rect.Size() * pixelsPerUnit - 0.01f) / pixelsPerUnit};
}

void Painter::Fill(const Rect& rect, const TextureRegion& region, const Paint& paint) {
  if (!rect.IsEmpty()) Polygon(ConvexShape(rect, region.uv, paint).Corners(), region, paint.additive);
}

void Painter::Polygon(std::span<const PaintVertex> corners, const TextureRegion& region, bool additive) {
  if (corners.size() < 3) return;
  // A copy, since the corners are moved to pixels and clipped in place.
  ConvexShape shape(corners);
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  bool opaque = (region.opaque || !region.texture) && !additive;
  for (PaintVertex& corner : shape.Corners()) {
    corner.position = state.transform(corner.position);
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    opaque &= corner.color.a * state.alpha >= 1;
  }
  const Rect shown = bounds.Intersection(state.clip);
  if (shown.IsEmpty()) return;
  // The rasteriser would clear every pixel only to paint it again.
  if (dueClear && !intoTarget && opaque && CoversScreen(shape, shown)) dueClear.reset();
  // Clipping is skipped for a shape that lies wholly inside.
  if (shown != bounds) shape.ClipTo(state.clip);

  const bool large = state.tiles || Area(shown.Size()) >= Area(screen.ToVec2()) * LARGE_SHAPE;
  const TextureRegion& white = pictures->SharedAtlas().White();
  const bool followsPlainColor = !batches.empty() && !batches.back().texture;
  // A small plain shape borrows the atlas's white pixel, so that it can share a batch with
  // pictures from the atlas. After a plain batch it stays plain, as that batch can take it without
  // a switch.
  const bool usesWhite = !region.texture && !large && !followsPlainColor;
  const auto first = static_cast<uint32_t>(vertices.size());
  bool allWhite = true;
  for (const PaintVertex& corner : shape.Corners()) {
    vertices.push_back({corner.position, region.texture ? corner.uv : white.uv.Center(),
                        Premultiplied(corner.color, state.alpha, additive)});
    allWhite &= vertices.back().color == Pixel{255, 255, 255, 255};
  }
  // Blending goes only for large opaque shapes. The colour goes only for large textured ones whose
  // corners are all full white, which also rules out additive and faded shapes, as their alpha is
  // below 255. Tiles keep the colour, so that a tinted tile does not split the batch.
  Batch& batch = BatchFor(usesWhite ? white.texture : region.texture, !(large && opaque),
                          large && !state.tiles && region.texture && allWhite);
  // A fan round the first corner, which works because the shape is convex: corners 0 to 3 give the
  // triangles 0 1 2 and 0 2 3. Clipping may have left fewer than three corners, and then nothing
  // is added.
  for (uint32_t corner = first + 2; corner < vertices.size(); ++corner) {
    for (uint32_t index : {first, corner - 1, corner}) indices.push_back(index);
  }
  batch.indexCount = indices.size() - batch.firstIndex;
}

bool Painter::CoversScreen(const ConvexShape& shape, const Rect& shown) const {
  if (shown != Rect{{}, screen.ToVec2()} || shape.Corners().size() != 4) return false;
  // A rectangle upright on the screen has every corner at a corner of its bounds.
  const Rect bounds = {glm::min(shape.Corners()[0].position, shape.Corners()[2].position),
                       glm::max(shape.Corners()[0].position, shape.Corners()[2].position)};
  // Corners 0 and 2 are opposite ones. For a diamond they might be (5, 0) and (5, 10), and the
  // corner at (10, 5) then lies off the bounds.
  return std::ranges::all_of(shape.Corners(), [&](const PaintVertex& corner) {
    const Vec2 at = corner.position;
    return (at.x == bounds.min.x || at.x == bounds.max.x) && (at.y == bounds.min.y || at.y == bounds.max.y);
  });
}

Painter::Batch& Painter::BatchFor(const gl::Texture* texture, bool blended, bool copied) {
  // Only the last batch is looked at, since joining an earlier one would change what lies on top.
  if (batches.empty() || batches.back().texture != texture || batches.back().blended != blended ||
      batches.back().copied != copied) {
    batches.push_back({texture, blended, copied, indices.size(), 0});
  }
  return batches.back();
}

void Painter::PaintInto(const gl::RenderTarget& target, const Rect& area, Color background,
                        const std::function<void()>& paint) {
  // What was collected belongs to the outer target and its size. Flush is not used, because it
  // would also carry out a due clear that a later shape may still make needless.
  DrawBatches();
  const PixelSize outerScreen = std::exchange(screen, target.Size());
  const State outerState = std::exchange(state, {.transform = {.origin = area.min}, .clip = area});
  const bool outerTarget = std::exchange(intoTarget, true);
  {
    const SavedTarget saved;
    {
      const gl::DriverScope driver;
      target.Bind();
    }
    // The background is a shape and not a clear, because a clear would also wipe the target
    // outside the area.
    Fill({{}, area.Size()}, {}, {background});
    paint();
    // Has to come before the saved target and the outer screen size return, or the shapes would
    // land in the wrong place.
    Flush();
  }
  screen = outerScreen;
  state = outerState;
  intoTarget = outerTarget;
}

void Painter::Flush() {
  ClearScreenIfDue();
  DrawBatches();
}

void Painter::ClearScreenIfDue() {
  if (!dueClear || intoTarget) return;
  const gl::DriverScope driver;
  glClearColor(dueClear->r, dueClear->g, dueClear->b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  dueClear.reset();
}

void Painter::DrawBatches() {
  // Returns before the clear, which therefore stays due while nothing has been collected.
  if (batches.empty()) return;
  ClearScreenIfDue();
  const gl::DriverScope driver;
  for (GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE}) glDisable(test);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const gl::Shader* shader : {&texturedShader, &copyShader, &plainShader}) {
    shader->Use();
    // Maps pixels to the range from -1 to 1: on a screen 800 wide, x = 600 gives 600 * 2 / 800 - 1
    // = 0.5. Each program keeps its own uniforms, so all three are set.
    shader->Set("pixelSize", 2.f / screen.ToVec2());
  }
  buffer.Upload(std::as_bytes(std::span(vertices)), indices);
  for (const Batch& batch : batches) {
    (!batch.texture ? plainShader : batch.copied ? copyShader : texturedShader).Use();
    if (batch.texture) batch.texture->Bind();
    batch.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    buffer.Draw(batch.firstIndex, batch.indexCount);
  }
  vertices.clear();
  indices.clear();
  batches.clear();
}

}  // namespace engine
