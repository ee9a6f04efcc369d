/*
 * Shows a lit figure in the interface. Draw gathers the meshes below its object, makes room on a
 * sheet kept between frames, renders the figure there and fills its area with the picture.
 */
#include "engine/render/mesh/mesh_view.h"

#include "engine/render/painter.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

/// The sheet grows in steps, so that a swelling figure does not need a new one every frame.
constexpr int SHEET_STEP = 256, LARGEST_SHEET = 2048;

// Goes to the next step above `wanted`, so 300 gives 512 and so does 256. A side does not shrink
// below its present size or pass the largest.
int SheetSide(int wanted, int present) {
  return std::clamp((wanted / SHEET_STEP + 1) * SHEET_STEP, present, LARGEST_SHEET);
}

}  // namespace

DESCRIBE(MeshView) {
  FIELDS(palette, light, eyeDistance);
}

void MeshView::Draw(Painter& painter, const Rect&) {
  const Figure figure = Figure::Lit(MeshRenderer::Collect(Owner(), Mat4(1), &palette),
                                    {.light = light, .eyeDistance = eyeDistance});
  if (!painter.IsVisible(figure.bounds)) return;

  const float pixelsPerUnit = painter.state.transform.Scale().y;
  // Must come before the sheet is used, as this is what creates it.
  MakeRoom(FigureSheet::RoomFor(figure, pixelsPerUnit));
  if (const std::optional<Stamp> stamp = sheet->Add(figure, pixelsPerUnit)) {
    sheet->Render();
    // Whole coordinates keep the picture's pixels from falling between those of the screen.
    painter.state.transform.origin = glm::round(painter.state.transform.origin);
    painter.Fill(stamp->area, {stamp->texture, stamp->uv}, {color});
  }
}

void MeshView::MakeRoom(PixelSize room) {
  const PixelSize present = sheet && *sheet ? sheet->Target().Size() : PixelSize();
  const PixelSize needed{SheetSide(room.width, present.width), SheetSide(room.height, present.height)};
  if (needed != present) sheet.emplace(needed);
}

}  // namespace engine
