/*
 * Collects many figures on one off-screen sheet and draws them in a single call. `Add` finds a
 * place through the `ShelfPacker`, queues the figure's triangles in clip coordinates and returns a
 * `Stamp` that says where its picture will be. Nothing is drawn until `Render`, which empties the
 * queue and the packer, so the next round reuses the same places. `SavedTarget` shields the
 * caller's pipeline state meanwhile.
 */
#include "engine/render/mesh/figure_sheet.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// Empty pixels of the shown picture round each figure, so that filtering never reaches a neighbour.
constexpr int MARGIN = 2;
// The sixth and last attempt is at 0.7 to the fifth power, about 0.17 of the wanted scale.
constexpr int COARSER_ATTEMPTS = 6;
constexpr float COARSER = 0.7f;

// Positions come from `Place` already in clip space, so there is no matrix to set.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
out vec4 shade;
void main() {
  shade = color;
  gl_Position = vec4(position, 1.0);
})";

constexpr std::string_view FRAGMENT_SHADER = R"(
in vec4 shade;
out vec4 pixel;
void main() { pixel = shade; })";

void UseShader() {
  // Shared by all sheets, and made again when its context has closed.
  static gl::Shader shader;
  if (!shader) shader = gl::Shader(VERTEX_SHADER, FRAGMENT_SHADER);
  shader.Use();
}

void Switch(GLenum capability, bool on) {
  on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

// Takes the first shelf with enough height and width left, or opens a new one on top. A place of
// less than half a shelf's height is turned away while a new shelf would still fit: 10 does not go
// on a shelf of 24, but 12 does. Once the sheet is full upwards, any shelf that holds it will do.
std::optional<glm::ivec2> ShelfPacker::Take(PixelSize size) {
  // A new shelf is opened without a look at the width, so this must be ruled out first.
  if (size.width > sheet.width) return std::nullopt;
  const bool roomForShelf = usedHeight + size.height <= sheet.height;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
    const bool wasteful = roomForShelf && size.height * 2 < candidate.height;
    return size.height <= candidate.height && candidate.filled + size.width <= sheet.width && !wasteful;
  });
  if (shelf == shelves.end()) {
    if (!roomForShelf) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {usedHeight, size.height, 0});
    usedHeight += size.height;
  }
  const glm::ivec2 corner(shelf->filled, shelf->y);
  shelf->filled += size.width;
  return corner;
}

PixelSize ShelfPacker::Used() const {
  int width = 0;
  for (const Shelf& shelf : shelves) width = std::max(width, shelf.filled);
  return {width, usedHeight};
}

FigureSheet::FigureSheet(PixelSize size)
    : target(size, true),
      buffer(sizeof(Figure::Vertex),
             {{3, gl::Attribute::Float, offsetof(Figure::Vertex, position)},
              {4, gl::Attribute::NormalizedByte, offsetof(Figure::Vertex, color)}},
             gl::Buffer::Usage::Stream),
      packer(size) {}

// Rounds outwards to whole shown pixels before supersampling. Bounds from 0.3 to 4.2 at one pixel
// per unit cover 5 pixels, 9 with margins, and take 18 on the sheet.
PixelSize FigureSheet::RoomFor(const Figure& figure, float pixelsPerUnit) {
  const glm::ivec2 shown = glm::ivec2(glm::ceil(figure.bounds.max * pixelsPerUnit) -
                                      glm::floor(figure.bounds.min * pixelsPerUnit)) +
                           2 * MARGIN;
  return {shown.x * SUPERSAMPLING, shown.y * SUPERSAMPLING};
}

std::optional<Stamp> FigureSheet::Add(const Figure& figure, float pixelsPerUnit) {
  if (figure.indices.empty() || pixelsPerUnit <= 0) return std::nullopt;
  for (int attempt = 0; attempt < COARSER_ATTEMPTS; ++attempt, pixelsPerUnit *= COARSER) {
    const PixelSize room = RoomFor(figure, pixelsPerUnit);
    const std::optional<glm::ivec2> corner = packer.Take(room);
    if (!corner) continue;

    const float scale = pixelsPerUnit * SUPERSAMPLING;
    // Snapped to a whole shown pixel. Rooms have even sizes, so corners are even too, and each
    // shown pixel matches a block of two by two on the sheet.
    const Vec2 areaMin = (glm::floor(figure.bounds.min * pixelsPerUnit) - Vec2(MARGIN)) / pixelsPerUnit;
    // The origin is chosen so that `areaMin` falls exactly on the corner.
    Place(figure, Vec2(*corner) - areaMin * scale, scale);
    const Vec2 sheet = target.Size().ToVec2();
    // The stamp points into this sheet, which must stay in place for as long as the stamp is used.
    return Stamp{&target.Picture(),
                 {areaMin, areaMin + room.ToVec2() / scale},
                 {Vec2(*corner) / sheet, (Vec2(*corner) + room.ToVec2()) / sheet}};
  }
  return std::nullopt;
}

void FigureSheet::Place(const Figure& figure, Vec2 origin, float scale) {
  // One more than the greatest depth, so z / depth stays strictly between -1 and 1 and nothing is
  // clipped. Each figure has its own range, which is enough because figures do not overlap on the
  // sheet.
  float depth = 1;
  for (const Figure::Vertex& vertex : figure.vertices)
    depth = std::max(depth, std::abs(vertex.position.z) + 1);

  const auto first = static_cast<uint32_t>(vertices.size());
  // Maps pixel 0 to -1 and the sheet's far edge to 1.
  const Vec2 toClip = 2.f / target.Size().ToVec2();
  for (const Figure::Vertex& vertex : figure.vertices) {
    const Vec2 pixel = origin + Vec2(vertex.position) * scale;
    vertices.push_back({{pixel * toClip - 1.f, vertex.position.z / depth}, vertex.color});
  }
  for (uint32_t index : figure.indices) indices.push_back(first + index);
}

void FigureSheet::Render() {
  // With nothing queued the sheet is not cleared, so earlier stamps keep their picture.
  if (indices.empty()) return;
  const gl::DriverScope driver;
  const SavedTarget saved;
  target.Bind();
  // Only the places handed out are ever shown, and a software rasteriser pays for every pixel that it clears.
  const PixelSize used = packer.Used();
  // `glClear` ignores the viewport; only the scissor box confines it.
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, used.width, used.height);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  // Colours are written as they are over transparent black; depth alone decides between a figure's
  // faces.
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  UseShader();
  buffer.Upload(std::as_bytes(std::span(vertices)), indices);
  buffer.Draw();
  // `SavedTarget` does not cover the depth test, so it is switched off here by hand.
  glDisable(GL_DEPTH_TEST);

  vertices.clear();
  indices.clear();
  packer = ShelfPacker(target.Size());
}

SavedTarget::SavedTarget() : clipping(glIsEnabled(GL_SCISSOR_TEST)), blending(glIsEnabled(GL_BLEND)) {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  // GL writes four integers from this address on, filling the whole vector: x, y, width and
  // height.
  glGetIntegerv(GL_VIEWPORT, &viewport.x);
  glGetIntegerv(GL_SCISSOR_BOX, &clip.x);
}

SavedTarget::~SavedTarget() {
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
  glScissor(clip.x, clip.y, clip.z, clip.w);
  Switch(GL_SCISSOR_TEST, clipping);
  Switch(GL_BLEND, blending);
}

}  // namespace engine
