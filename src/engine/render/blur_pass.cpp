/*
 * Blurs a copy of the window by drawing it into ever smaller targets and smoothing the last one
 * twice. Run copies the window at half size, halves further while the radius is too large, smooths
 * by way of a scratch target, and binds the window again. Targets are kept by index between runs
 * and remade when their size changes.
 */
#include "engine/render/blur_pass.h"

#include <array>

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
  uv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view FRAGMENT_SHADER = R"(
uniform sampler2D picture;
uniform vec2 reach;
in vec2 uv;
out vec4 result;
void main() {
  vec2 across = vec2(reach.x, -reach.y);
  vec4 sum = texture(picture, uv + reach) + texture(picture, uv - reach) +
             texture(picture, uv + across) + texture(picture, uv - across);
  result = vec4(sum.rgb * 0.25, 1.0);
})";

constexpr size_t MOST_HALVINGS = 5;
// The halvings use the indices below this one, so the scratch target never replaces a picture
// still in use.
constexpr size_t SCRATCH = MOST_HALVINGS;

/// The smallest picture is one in which the radius is no more than this many pixels.
constexpr float LARGEST_SMOOTHED_RADIUS = 3;

PixelSize Half(PixelSize size) {
  // Rounds up, so 5 becomes 3 and a side of 1 never drops to 0.
  return {(size.width + 1) / 2, (size.height + 1) / 2};
}

}  // namespace

TextureRegion BlurPass::Run(PixelSize screen, float radius) {
  const gl::DriverScope driver;
  if (!shader) CreateResources();
  glDisable(GL_BLEND);
  const gl::RenderTarget* smallest = &Target(0, Half(screen));
  smallest->CopyFromWindow(screen);
  // The radius shrinks along with the picture: 40 becomes 20 in the first copy, then 10, 5 and
  // 2.5, where the loop stops at a sixteenth of the screen's sides.
  radius /= 2;
  for (size_t level = 1; level < MOST_HALVINGS && radius > LARGEST_SMOOTHED_RADIUS; ++level) {
    const gl::RenderTarget& next = Target(level, Half(smallest->Size()));
    Smooth(*smallest, next, 1);
    smallest = &next;
    radius /= 2;
  }
  // A target cannot be read while it is drawn to, so the two passes go to the scratch and back.
  const gl::RenderTarget& scratch = Target(SCRATCH, smallest->Size());
  Smooth(*smallest, scratch, radius * 0.5f);
  Smooth(scratch, *smallest, radius * 0.25f);
  gl::BindWindow(screen);
  return {.texture = &smallest->Picture(), .uv = {{0, 0}, {1, 1}}, .opaque = true};
}

void BlurPass::CreateResources() {
  // One triangle covers the whole target: its corners land at -1 and 3 in clip space, and the part
  // inside has coordinates 0 to 1.
  const std::array<Vec2, 3> corners{{{0, 0}, {2, 0}, {0, 2}}};
  const std::array<uint32_t, 3> indices{0, 1, 2};
  shader = gl::Shader(VERTEX_SHADER, FRAGMENT_SHADER);
  triangle = gl::Buffer(sizeof(Vec2), {{2, gl::Attribute::Float, 0}});
  triangle.Upload(std::as_bytes(std::span(corners)), indices);
  // Sized once for every index, so the references that Run holds stay valid while it asks for more
  // targets.
  targets.resize(SCRATCH + 1);
}

const gl::RenderTarget& BlurPass::Target(size_t index, PixelSize size) {
  gl::RenderTarget& target = targets[index];
  if (!target || target.Size() != size) target = gl::RenderTarget(size);
  return target;
}

void BlurPass::Smooth(const gl::RenderTarget& from, const gl::RenderTarget& to, float reach) {
  to.Bind();
  from.Picture().Bind();
  shader.Use();
  // Dividing by the source's size turns pixels of the source into texture coordinates.
  shader.Set("reach", reach / from.Size().ToVec2());
  triangle.Draw();
}

}  // namespace engine
