#pragma once

#include <string>

#include "engine/render/bitmap.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title;
  /// In the desktop's points. A visible window is made smaller when the display is too short for it.
  PixelSize size{540, 960};
  /// Needs no display, and costs nothing until something is drawn.
  bool offscreen = false;
};

/// The surface that the game draws on, with its OpenGL ES 3 context. There is one at a time.
class Window {
 public:
  /// Throws, with one line for the user, when there is no display or no OpenGL ES 3.
  explicit Window(WindowOptions options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool IsOffscreen() const { return options.offscreen; }

  /// The size of the picture, in pixels.
  PixelSize Size() const;

  /// Pointer events come in points; on a high-density display a point is more than one pixel.
  float PixelsPerPoint() const;

  /// Makes the window the target of drawing. An offscreen window gets its context here, and may throw
  /// as the constructor does.
  void BeginFrame();

  /// What has been drawn since `BeginFrame`.
  Bitmap Capture() const;

  /// Waits until what has been drawn is done, so that `Present` shows it at once.
  void FinishDrawing();
  /// Shows the frame, waiting for the display's refresh where the driver can.
  void Present();
  /// Whether `Present` waits for the display's refresh, which then paces the frames.
  bool WaitsForDisplay() const { return waitsForDisplay; }

 private:
  void Open();
  void Close();

  WindowOptions options;
  SDL_Window* window = nullptr;
  void* context = nullptr;
  bool waitsForDisplay = false;
};

}  // namespace engine
