#pragma once

#include <vector>

#include "engine/render/atlas.h"

namespace engine {

/// Blurs what the window shows so far. It halves the picture a few times and smooths the smallest, so the
/// work hardly depends on the radius.
class BlurPass {
 public:
  /// `radius` is in pixels. The result covers the screen and is good until the next run.
  TextureRegion Run(PixelSize screen, float radius);
  /// Frees the targets and the shader until the next run.
  void Forget() { *this = {}; }

 private:
  void CreateResources();
  void Smooth(const gl::RenderTarget& from, const gl::RenderTarget& to, float reach);
  const gl::RenderTarget& Target(size_t index, PixelSize size);

  gl::Shader shader;
  gl::Buffer triangle;
  std::vector<gl::RenderTarget> targets;
};

}  // namespace engine
