/*
 * Turns PNG and JPEG bytes into tightly packed RGBA pixels, and edits and saves such pictures.
 * Decoding starts with Measure, which reads the declared size straight from the header, so a file
 * with an unknown start or a side out of range is turned down before SDL_image sees it. Shrinking
 * works out the weights for columns and rows once, then blends along one axis after the other.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The length is spelled out because the text contains zero bytes, and a conversion from a plain
// literal would end at the first.
constexpr std::string_view PNG_START{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view JPEG_START = "\xff\xd8";

int64_t BigEndian(std::string_view bytes) {
  int64_t value = 0;
  // Without the cast, a byte above 127 would be negative where `char` is signed and would
  // overwrite the higher bits. The bytes 1 and 0 give 256.
  for (char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

std::optional<PixelSize> WithinLimits(int64_t width, int64_t height) {
  // Compared in 64 bits, before the narrowing to `int` could turn a huge side into a small one.
  if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::MAX_SIDE) return {};
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> MeasurePng(std::string_view header) {
  if (header.size() < 8) return {};
  // In a PNG the width and height come right after the IHDR tag, four bytes each.
  return WithinLimits(BigEndian(header.substr(0, 4)), BigEndian(header.substr(4, 4)));
}

bool IsJpegFrameMarker(uint8_t marker) {
  // Markers c0 to cf start a frame and carry its size, except for these three, which JPEG uses
  // otherwise.
  return (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Hops from segment to segment until a frame header turns up. In it, marker, length and sample
// precision take the first five bytes, then come height and width with two each, which is why nine
// bytes must be left.
std::optional<PixelSize> MeasureJpeg(std::string_view segments) {
  while (segments.size() >= 9 && segments[0] == '\xff') {
    const auto marker = static_cast<uint8_t>(segments[1]);
    if (IsJpegFrameMarker(marker)) {
      return WithinLimits(BigEndian(segments.substr(7, 2)), BigEndian(segments.substr(5, 2)));
    }
    // A second ff is mere fill, so the walk moves on by one byte. Otherwise the stored length
    // counts itself but not the marker: 16 means a hop of 18. The minimum keeps a cut-off file
    // from overrunning the view.
    const size_t length = marker == 0xff ? 1 : 2 + BigEndian(segments.substr(2, 2));
    segments.remove_prefix(std::min(length, segments.size()));
  }
  return {};
}

/// The old pixels that one new pixel covers along an axis, and the share that each has in it.
struct Footprint {
  int first = 0;
  std::vector<float> weights;
};

// Going from 5 pixels to 2, the step is 2.5: the first new pixel takes old ones 0, 1 and 2 with
// weights 0.4, 0.4 and 0.2, the second takes 2, 3 and 4 with 0.2, 0.4 and 0.4.
std::vector<Footprint> Footprints(int from, int to) {
  const double step = static_cast<double>(from) / to;
  std::vector<Footprint> footprints(to);
  for (int i = 0; i < to; ++i) {
    const double start = i * step, end = start + step;
    footprints[i].first = static_cast<int>(start);
    // Rounding may carry `end` slightly past the last old pixel, so `from` bounds the loop too.
    for (int old = footprints[i].first; old < end && old < from; ++old) {
      const double covered = std::min<double>(old + 1, end) - std::max<double>(old, start);
      footprints[i].weights.push_back(static_cast<float>(covered / step));
    }
  }
  return footprints;
}

}  // namespace

Bitmap::Bitmap(PixelSize size, Pixel fill)
    : size(size), pixels(static_cast<size_t>(size.width) * size.height, fill) {}

std::optional<PixelSize> Bitmap::Measure(std::string_view file) {
  if (file.starts_with(PNG_START)) return MeasurePng(file.substr(PNG_START.size()));
  if (file.starts_with(JPEG_START)) return MeasureJpeg(file.substr(JPEG_START.size()));
  return {};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
  if (!Measure(file)) return {};
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  Surface surface(file.starts_with(PNG_START) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream),
                  SDL_FreeSurface);
  // These two loaders leave the stream open, whether they succeed or not.
  SDL_RWclose(stream);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The converted surface is made before `reset` frees the old one. A failed conversion leaves
    // null, which is caught below.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};

  Bitmap bitmap({surface->w, surface->h});
  // The surface's rows may be padded to its pitch, while the bitmap's rows lie directly one after
  // another.
  SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.Data(), surface->w * int{sizeof(Pixel)});
  return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
  // The surface borrows the bitmap's pixels and does not free them. SDL asks for a mutable
  // pointer, hence the cast.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), size.width, size.height, 32,
                                         size.width * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
  }
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

void Bitmap::Premultiply() {
  for (Pixel& pixel : pixels) {
    if (pixel.a == 255) continue;
    const auto scaled = [&](uint8_t channel) {
      // Adding 127 rounds to the nearest: 100 at alpha 129 is 50.6 and becomes 51 instead of 50.
      return static_cast<uint8_t>((channel * pixel.a + 127) / 255);
    };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
  }
}

void Bitmap::FlipVertically() {
  // Stops at half the height, or the rows would be swapped back; an odd middle row stays put.
  for (int y = 0; y < size.height / 2; ++y) {
    std::swap_ranges(&At(0, y), &At(0, y) + size.width, &At(0, size.height - 1 - y));
  }
}

Bitmap Bitmap::Cropped(PixelSize kept) const {
  Bitmap result(kept);
  for (int y = 0; y < kept.height; ++y) std::copy_n(&At(0, y), kept.width, &result.At(0, y));
  return result;
}

Bitmap Bitmap::Shrunk(PixelSize smaller) const {
  if (smaller == size) return *this;
  const std::vector<Footprint> columns = Footprints(size.width, smaller.width);
  const std::vector<Footprint> rows = Footprints(size.height, smaller.height);
  Bitmap result(smaller);
  std::vector<Vec4> row(size.width);
  for (int y = 0; y < smaller.height; ++y) {
    // `row` gathers the weighted old rows at full width, and the columns are blended from it
    // afterwards.
    std::ranges::fill(row, Vec4(0));
    int oldY = rows[y].first;
    for (float weight : rows[y].weights) {
      const Pixel* old = &At(0, oldY++);
      for (int x = 0; x < size.width; ++x) row[x] += Vec4(old[x].r, old[x].g, old[x].b, old[x].a) * weight;
    }
    for (int x = 0; x < smaller.width; ++x) {
      // Starting at a half makes the cut to whole bytes below round to the nearest.
      Vec4 sum(0.5f);
      int oldX = columns[x].first;
      for (float weight : columns[x].weights) sum += row[oldX++] * weight;
      const glm::u8vec4 mean(sum);
      result.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
    }
  }
  return result;
}

}  // namespace engine
