#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/pixel_size.h"

namespace engine {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

/// A picture in main memory, top row first.
class Bitmap {
 public:
  /// No side of a decoded picture is longer, so a download cannot claim gigabytes with a few bytes.
  static constexpr int MAX_SIDE = 4096;

  Bitmap() = default;
  explicit Bitmap(PixelSize size, Pixel fill = {});

  /// The size that a PNG or JPEG file declares. Nothing for any other bytes, or past `MAX_SIDE`.
  static std::optional<PixelSize> Measure(std::string_view file);

  /// Nothing when `file` is not a whole PNG or JPEG that `Measure` accepts.
  static std::optional<Bitmap> Decode(std::string_view file);

  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& path) const;

  PixelSize Size() const { return size; }
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.width + x]; }
  Pixel* Data() { return pixels.data(); }
  const Pixel* Data() const { return pixels.data(); }

  bool IsOpaque() const;
  void Premultiply();
  void FlipVertically();

  /// Its top left corner, of a size no larger than its own.
  Bitmap Cropped(PixelSize kept) const;

  /// Each new pixel is the mean of the area that it covers. Premultiply first, or edges get dark fringes.
  Bitmap Shrunk(PixelSize smaller) const;

 private:
  PixelSize size;
  std::vector<Pixel> pixels;
};

}  // namespace engine
