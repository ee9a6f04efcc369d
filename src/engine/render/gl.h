#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/render/bitmap.h"

/// Owners of OpenGL objects. Each is empty when default-constructed and tests false once its context has
/// closed, so a cache makes one on first use: `if (!shader) shader = gl::Shader(...)`.
namespace engine::gl {

/// Owns one object's name.
class Handle {
 public:
  using Deleter = void (*)(unsigned name);

  Handle() = default;
  Handle(unsigned name, Deleter deleter);
  Handle(Handle&& other) noexcept { *this = std::move(other); }
  Handle& operator=(Handle&& other) noexcept;
  ~Handle();

  unsigned Name() const { return name; }
  explicit operator bool() const;

 private:
  unsigned name = 0;
  unsigned context = 0;
  Deleter deleter = nullptr;
};

class Shader {
 public:
  Shader() = default;
  /// The sources leave out the version and precision lines. Throws with the compiler's log.
  Shader(std::string_view vertexSource, std::string_view fragmentSource);

  explicit operator bool() const { return static_cast<bool>(program); }
  void Use() const;

  /// These set a uniform of the shader in use.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, const Mat4& value) const;
  void Set(const char* uniform, std::span<const Mat4> values) const;

 private:
  Handle program;
};

/// One input of a vertex shader; its location is its place in the list.
struct Attribute {
  enum Type { Float, NormalizedByte };
  int components;
  Type type;
  size_t offset;
};

/// Indexed triangles: a vertex buffer, an index buffer and their layout.
class Buffer {
 public:
  enum class Usage { Static, Stream };

  Buffer() = default;
  Buffer(size_t stride, std::initializer_list<Attribute> attributes, Usage usage = Usage::Static);

  explicit operator bool() const { return static_cast<bool>(layout); }
  void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices);

  void Draw() const { Draw(0, indexCount); }
  void Draw(size_t firstIndex, size_t count) const;

 private:
  Handle layout, vertexBuffer, indexBuffer;
  Usage usage = Usage::Static;
  size_t indexCount = 0;
};

struct Sampling {
  bool repeat = false;
  /// With `repeat`, turned over at every edge instead.
  bool mirror = false;
  bool mipmaps = false;
  /// Takes the nearest texel, which a software rasteriser does in half the time.
  bool nearest = false;
};

/// How the channels of a texel lie in memory.
enum class Texels {
  Rgba,
  /// Blue first, as in the window, where the driver has such textures; a software rasteriser then copies the
  /// picture to the window row by row instead of pixel by pixel. Only for drawing into.
  AsWindow,
};

/// RGBA with linear filtering. A bitmap's top row is at v = 0.
class Texture {
 public:
  Texture() = default;
  explicit Texture(const Bitmap& bitmap, Sampling sampling = {});
  /// With undefined content.
  explicit Texture(PixelSize size, Sampling sampling = {}, Texels texels = Texels::Rgba);

  explicit operator bool() const { return static_cast<bool>(texture); }
  unsigned Name() const { return texture.Name(); }
  PixelSize Size() const { return size; }
  void Bind(int unit = 0) const;
  void Write(int x, int y, const Bitmap& bitmap);
  /// A larger texture with this one's pixels at the same texels, and the rest undefined.
  Texture Enlarged(PixelSize larger, Sampling sampling = {}) const;

 private:
  Texture(PixelSize size, const Pixel* pixels, Sampling sampling, Texels texels);

  Handle texture;
  PixelSize size;
};

/// A texture that can be drawn into. Its bottom row is at v = 0.
class RenderTarget {
 public:
  RenderTarget() = default;
  explicit RenderTarget(PixelSize size, bool withDepth = false, Sampling sampling = {},
                        Texels texels = Texels::Rgba);

  explicit operator bool() const { return static_cast<bool>(framebuffer); }
  const Texture& Picture() const { return picture; }
  PixelSize Size() const { return picture.Size(); }

  /// Drawing goes to the whole of this target until another is bound.
  void Bind() const;

  /// Binds this target and fills it with the window's picture, scaled.
  void CopyFromWindow(PixelSize windowSize) const;

 private:
  Texture picture;
  Handle depth, framebuffer;
};

/// Drawing goes to the whole window again.
void BindWindow(PixelSize size);

/// Draw calls since the frame began. `Buffer` counts its own; a direct call to GL adds itself.
int DrawCalls();
void CountDrawCall();
void ResetDrawCalls();

/// Counts the processor time of this thread towards the driver while it lasts, which tells the game's own
/// share of a frame from the driver's. The objects here time their own calls; nested scopes count once.
class DriverScope {
 public:
  DriverScope();
  ~DriverScope();
  DriverScope(const DriverScope&) = delete;
  DriverScope& operator=(const DriverScope&) = delete;

 private:
  double start;
};

/// The main thread's processor time in driver scopes since the last reset, in milliseconds.
double DriverMilliseconds();
void ResetDriverTime();

/// The context is closing and takes every object with it.
void ForgetContext();

}  // namespace engine::gl
