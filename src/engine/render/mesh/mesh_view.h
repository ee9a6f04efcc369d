#pragma once

#include "engine/render/mesh/figure_sheet.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Shows the meshes at and below its object in the interface, as one lit figure. They are placed in canvas
/// units like anything else, with z away from the viewer, and the object's rectangle does not clip them.
class MeshView : public Graphic, public MeshOwner {
  COMPONENT(MeshView, Graphic)

 public:
  /// For the renderers that have none of their own.
  Palette palette;
  Light light;
  /// In canvas units; 0 turns perspective off.
  float eyeDistance = 2600;

  void Draw(Painter& painter, const Rect& rect) override;
  void OnDisable() override { sheet.reset(); }

 private:
  void MakeRoom(PixelSize room);

  std::optional<FigureSheet> sheet;
};

}  // namespace engine
