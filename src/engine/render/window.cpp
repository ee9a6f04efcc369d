#include "engine/render/window.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/io/device.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

constexpr PixelSize SMALLEST_WINDOW{270, 480};
constexpr float MOST_OF_DISPLAY_HEIGHT = 0.92f;
constexpr const char* OFFSCREEN_DRIVER = "offscreen";
constexpr const char* NO_DISPLAY = "Cannot open a display: check DISPLAY or WAYLAND_DISPLAY";

bool IsDriverInvisible() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == OFFSCREEN_DRIVER || driver == "dummy";
}

/// Mesa's software rasteriser starts a thread for every processor. Every thread it wakes for a frame costs
/// processor time of its own, and two draw a race frame in well under half its time at our size, so a
/// frame is no later with two. A setting of the user's own stays.
void LimitRasteriserThreads() {
  if (SDL_GetCPUCount() > 2) SDL_setenv("LP_NUM_THREADS", "2", 0);
}

void StartVideo(bool offscreen) {
  LimitRasteriserThreads();
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFFSCREEN_DRIVER, SDL_HINT_OVERRIDE);
  }
  const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  if (!driverWasChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    throw std::runtime_error(NO_DISPLAY);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("Cannot open a display: {}", SDL_GetError()));
  }
  // Where the display does not answer, SDL falls back to a driver that would leave the game running unseen.
  if (!driverWasChosen && IsDriverInvisible()) throw std::runtime_error(NO_DISPLAY);
}

void RequestContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Meshes are drawn into targets of their own.
}

PixelSize FitToDisplay(PixelSize size) {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return size;
  const float scale = std::min(1.f, static_cast<float>(display.h) * MOST_OF_DISPLAY_HEIGHT / size.height);
  return {RoundToInt(size.width * scale), RoundToInt(size.height * scale)};
}

}  // namespace

Window::Window(WindowOptions options) : options(std::move(options)) {
  if (!IsOffscreen()) Open();
}

Window::~Window() {
  if (window) Close();
}

void Window::Open() {
  StartVideo(IsOffscreen());
  RequestContext();
  // The driver stays loaded until the process ends: it leaks whenever it is unloaded.
  SDL_GL_LoadLibrary(nullptr);
  const bool visible = !IsDriverInvisible();
  const PixelSize size = visible ? FitToDisplay(options.size) : options.size;
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                            size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window) context = SDL_GL_CreateContext(window);
  if (!context) {
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error(fmt::format("Cannot draw with OpenGL ES 3: {}", reason));
  }
  if (const GLubyte* name = glGetString(GL_RENDERER))
    Device::SetGraphicsName(reinterpret_cast<const char*>(name));
  if (visible) {
    SDL_SetWindowMinimumSize(window, SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
    // A driver that cannot wait for the display, like Mesa's on a virtual X server, refuses.
    waitsForDisplay = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
  }
}

void Window::Close() {
  waitsForDisplay = false;
  gl::ForgetContext();
  if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
}

PixelSize Window::Size() const {
  PixelSize size = options.size;
  if (!IsOffscreen()) SDL_GL_GetDrawableSize(window, &size.width, &size.height);
  return size;
}

float Window::PixelsPerPoint() const {
  if (IsOffscreen()) return 1;
  int points = 0;
  SDL_GetWindowSize(window, &points, nullptr);
  return points > 0 ? static_cast<float>(Size().width) / static_cast<float>(points) : 1;
}

void Window::BeginFrame() {
  if (!window) Open();
  gl::ResetDrawCalls();
  gl::BindWindow(Size());
}

Bitmap Window::Capture() const {
  const PixelSize size = Size();
  Bitmap picture(size);
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
  std::for_each_n(picture.Data(), size.width * size.height, [](Pixel& pixel) { pixel.a = 255; });
  picture.FlipVertically();
  return picture;
}

void Window::FinishDrawing() {
  const gl::DriverScope driver;
  glFinish();
}

void Window::Present() {
  SDL_GL_SwapWindow(window);
}

}  // namespace engine
