/*
 * Wraps OpenGL objects in owners that know which context they belong to, and counts draw calls and
 * driver time. A `Handle` records `currentContext` when it is made and deletes its object only
 * while that number still holds, so `ForgetContext` disowns them all at once. `Shader`, `Buffer`,
 * `Texture` and `RenderTarget` are built from such handles. Most of them bind what they work on
 * and leave it bound, while code that borrows a framebuffer for setup puts the former one back.
 */
#include "engine/render/gl.h"

#include <array>
#include <ctime>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {
namespace {

/// Samplers too are of full precision: at the default, low precision, Mesa converts each texel to half floats
/// and back, which also keeps a plain copy off its rasteriser's fast path.
constexpr std::string_view SHADER_PREAMBLE =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";

/// GL_BGRA_EXT, of the extension that `HasBlueFirstTextures` looks for.
constexpr GLenum BGRA = 0x80E1;

// Starts at 1 because an empty handle carries context 0, and so does the first `askedIn` below;
// neither may match a live context.
unsigned currentContext = 1;
int drawCalls = 0;
int driverDepth = 0;
double driverMilliseconds = 0;

// Processor time of the calling thread, so time spent asleep or waiting is not in it. 2 s and
// 500,000 ns give 2000.5.
double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The GL functions are template arguments, so the lambda captures nothing and can turn into the
// plain function pointer that `Deleter` is.
template <auto Generate, auto Delete>
Handle Make() {
  GLuint name = 0;
  Generate(1, &name);
  return {name, [](unsigned doomed) { Delete(1, &doomed); }};
}

// The preamble goes in front because GLSL ES wants the version line first. The handle owns the
// shader from the start, so the throw below deletes it too.
Handle Compile(GLenum stage, std::string_view body) {
  Handle shader(glCreateShader(stage), glDeleteShader);
  const std::string source = fmt::format("{}{}", SHADER_PREAMBLE, body);
  const char* text = source.c_str();
  glShaderSource(shader.Name(), 1, &text, nullptr);
  glCompileShader(shader.Name());
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader.Name(), GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    // Zero-filled, so the text is terminated even if the driver writes nothing; a longer log is
    // cut to 1023 characters.
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader.Name(), log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
  }
  return shader;
}

// Walks the extension list once per context and remembers the answer. A new context may come with
// another driver's abilities, so a changed `currentContext` asks again.
bool HasBlueFirstTextures() {
  static unsigned askedIn = 0;
  static bool has = false;
  if (askedIn == currentContext) return has;
  askedIn = currentContext;
  has = false;
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count && !has; ++i) {
    const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    has = name && std::string_view(name) == "GL_EXT_texture_format_BGRA8888";
  }
  return has;
}

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

Handle::Handle(unsigned name, Deleter deleter) : name(name), context(currentContext), deleter(deleter) {}

// Swapping hands the old object to `other`, whose destructor deletes it; for a temporary that is
// at the end of the statement. The move constructor relies on this too: it swaps with a fresh,
// empty handle, which leaves `other` empty.
Handle& Handle::operator=(Handle&& other) noexcept {
  std::swap(name, other.name);
  std::swap(context, other.context);
  std::swap(deleter, other.deleter);
  return *this;
}

// A name from a closed context is dropped without a call, since the same number may by now name an
// object of the new context.
Handle::~Handle() {
  if (*this) deleter(name);
}

Handle::operator bool() const {
  return name != 0 && context == currentContext;
}

// Both stages are needed only for linking. Their handles delete them on return, but GL keeps
// attached shaders alive until the program goes. If anything throws, the `program` member is
// already built and cleans up after itself.
Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource)
    : program(glCreateProgram(), glDeleteProgram) {
  const Handle vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  const Handle fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  glAttachShader(program.Name(), vertex.Name());
  glAttachShader(program.Name(), fragment.Name());
  glLinkProgram(program.Name());
  GLint linked = GL_FALSE;
  glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program.Name(), log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader does not link: {}", log.data()));
  }
  // The compiler holds its library of built-in functions, 6 MB with Mesa, until told that it may let it go.
  // Shaders are few and made once, and the next one takes only a few milliseconds to build it again.
  glReleaseShaderCompiler();
}

void Shader::Use() const {
  glUseProgram(program.Name());
}

// The location is looked up in this program but the value goes to the program in use, so `Use`
// must come first. For a name that the linker dropped or never saw, the location is -1, which GL
// silently ignores. The same holds for the other overloads.
void Shader::Set(const char* uniform, int value) const {
  glUniform1i(glGetUniformLocation(program.Name(), uniform), value);
}

void Shader::Set(const char* uniform, float value) const {
  glUniform1f(glGetUniformLocation(program.Name(), uniform), value);
}

void Shader::Set(const char* uniform, Vec2 value) const {
  glUniform2fv(glGetUniformLocation(program.Name(), uniform), 1, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, Vec3 value) const {
  glUniform3fv(glGetUniformLocation(program.Name(), uniform), 1, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, Vec4 value) const {
  glUniform4fv(glGetUniformLocation(program.Name(), uniform), 1, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, const Mat4& value) const {
  Set(uniform, std::span(&value, 1));
}

void Shader::Set(const char* uniform, std::span<const Mat4> values) const {
  // `front()` of an empty span is undefined.
  if (values.empty()) return;
  glUniformMatrix4fv(glGetUniformLocation(program.Name(), uniform), static_cast<GLsizei>(values.size()),
                     GL_FALSE, glm::value_ptr(values.front()));
}

Buffer::Buffer(size_t stride, std::initializer_list<Attribute> attributes, Usage usage)
    : layout(Make<glGenVertexArrays, glDeleteVertexArrays>()),
      vertexBuffer(Make<glGenBuffers, glDeleteBuffers>()),
      indexBuffer(Make<glGenBuffers, glDeleteBuffers>()),
      usage(usage) {
  // The vertex array must be bound first: it records the index buffer binding and, at each
  // `glVertexAttribPointer`, the vertex buffer bound at that moment. Drawing then needs only the
  // vertex array.
  glBindVertexArray(layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    const bool bytes = attribute.type == Attribute::NormalizedByte;
    glEnableVertexAttribArray(location);
    // `bytes` also serves as the normalising flag, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location++, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                          static_cast<GLsizei>(stride), BufferOffset(attribute.offset));
  }
}

// Replaces both stores entirely, so sizes may differ from call to call. Binding the layout brings
// the index buffer with it; the vertex buffer binding is not part of it and has to be set by hand.
void Buffer::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
  const DriverScope driver;
  const GLenum hint = usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW;
  glBindVertexArray(layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), hint);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), hint);
  indexCount = indices.size();
}

// `firstIndex` counts indices, not triangles or bytes: 6 skips two triangles, an offset of 24
// bytes.
void Buffer::Draw(size_t firstIndex, size_t count) const {
  if (count == 0) return;
  const DriverScope driver;
  glBindVertexArray(layout.Name());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 BufferOffset(firstIndex * sizeof(uint32_t)));
  CountDrawCall();
}

Texture::Texture(const Bitmap& bitmap, Sampling sampling)
    : Texture(bitmap.Size(), bitmap.Data(), sampling, Texels::Rgba) {}

Texture::Texture(PixelSize size, Sampling sampling, Texels texels)
    : Texture(size, nullptr, sampling, texels) {}

// Every public constructor with a size or bitmap ends here. The new texture stays bound to unit 0.
Texture::Texture(PixelSize size, const Pixel* pixels, Sampling sampling, Texels texels)
    : texture(Make<glGenTextures, glDeleteTextures>()), size(size) {
  const DriverScope driver;
  Bind();
  if (texels == Texels::AsWindow && HasBlueFirstTextures()) {
    // `pixels` can be ignored here: the bitmap constructor asks for `Rgba`, so `AsWindow` arrives
    // only with null.
    glTexImage2D(GL_TEXTURE_2D, 0, BGRA, size.width, size.height, 0, BGRA, GL_UNSIGNED_BYTE, nullptr);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  }
  const GLint filter = sampling.nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // GL's default for shrinking reads mipmaps, and without them the texture would be incomplete and
  // sample as black. So this filter is set in either case.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis,
                    !sampling.repeat  ? GL_CLAMP_TO_EDGE
                    : sampling.mirror ? GL_MIRRORED_REPEAT
                                      : GL_REPEAT);
  }
  // Has to follow the upload, as the smaller levels are computed from level 0.
  if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture.Name());
}

// Copies on the driver's side by attaching this texture to a temporary framebuffer and reading
// from there into `result`. `larger` must be at least this size both ways, or GL refuses the copy.
// Leaves `result` bound to unit 0.
Texture Texture::Enlarged(PixelSize larger, Sampling sampling) const {
  Texture result(larger, sampling);
  const DriverScope driver;
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  const Handle reading = Make<glGenFramebuffers, glDeleteFramebuffers>();
  glBindFramebuffer(GL_FRAMEBUFFER, reading.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Name(), 0);
  result.Bind();
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.width, size.height);
  // Put back before `reading` goes, since deleting a bound framebuffer would switch drawing to the
  // window.
  glBindFramebuffer(GL_FRAMEBUFFER, bound);
  return result;
}

// Overwrites a rectangle whose first texel is (x, y) and which must lie wholly inside the texture.
// Rebinds unit 0.
void Texture::Write(int x, int y, const Bitmap& bitmap) {
  const DriverScope driver;
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.Size().width, bitmap.Size().height, GL_RGBA,
                  GL_UNSIGNED_BYTE, bitmap.Data());
}

RenderTarget::RenderTarget(PixelSize size, bool withDepth, Sampling sampling, Texels texels)
    : picture(size, sampling, texels), framebuffer(Make<glGenFramebuffers, glDeleteFramebuffers>()) {
  const DriverScope driver;
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.Name(), 0);
  // A driver may have blue-first textures that it cannot draw into.
  if (texels != Texels::Rgba && glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // The assignment deletes the refused texture, which also detaches it from the bound
    // framebuffer, so the replacement has to be attached anew.
    picture = Texture(size, sampling);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.Name(), 0);
  }
  if (withDepth) {
    depth = Make<glGenRenderbuffers, glDeleteRenderbuffers>();
    // A renderbuffer can be tested against but not sampled, so only the colours can be read as a
    // texture.
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Name());
  }
  glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glViewport(0, 0, Size().width, Size().height);
}

void RenderTarget::CopyFromWindow(PixelSize windowSize) const {
  const DriverScope driver;
  Bind();
  // `Bind` set this target for both reading and drawing. Redirecting just the reading side makes
  // the window the source, and it stays the reading side afterwards.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, windowSize.width, windowSize.height, 0, 0, Size().width, Size().height,
                    GL_COLOR_BUFFER_BIT, GL_LINEAR);
  CountDrawCall();
}

void BindWindow(PixelSize size) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.width, size.height);
}

int DrawCalls() {
  return drawCalls;
}

void CountDrawCall() {
  ++drawCalls;
}

void ResetDrawCalls() {
  drawCalls = 0;
}

// Only the outermost scope reads the clock; an inner one stores a 0 that is never used. With
// `Upload` called inside another scope the depth goes 1, 2, 1, 0, and time is added once, at the
// 0. The depth is a plain variable, so scopes must stay on one thread.
DriverScope::DriverScope() : start(driverDepth++ == 0 ? ThreadMilliseconds() : 0) {}

DriverScope::~DriverScope() {
  if (--driverDepth == 0) driverMilliseconds += ThreadMilliseconds() - start;
}

double DriverMilliseconds() {
  return driverMilliseconds;
}

void ResetDriverTime() {
  driverMilliseconds = 0;
}

// From here on all earlier handles test false and delete nothing, so caches that test their object
// make it again.
void ForgetContext() {
  ++currentContext;
}

}  // namespace engine::gl
