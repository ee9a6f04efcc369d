/*
 * Loads pictures for the interface and shares one immutable record among the copies of a sprite.
 * Loading a named picture checks its file and its measures, then keeps only the sizes, an id and
 * the source; Decode goes back to that source for the pixels. A downloaded picture has no source,
 * so its bytes stay in the record.
 */
#include "engine/render/sprite.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/data/assets.h"
#include "engine/data/node.h"

namespace engine {
namespace {

std::string PathOf(std::string_view name, std::string_view extension) {
  return fmt::format("art/{}.{}", name, extension);
}

std::istream& operator>>(std::istream& stream, Insets& insets) {
  return stream >> insets.top >> insets.right >> insets.bottom >> insets.left;
}

}  // namespace

Sprite::Data Sprite::Read(std::string_view name) {
  const std::string path = PathOf(name, "png");
  Data data{.name = std::string(name), .source = Assets::SourceOf(path)};
  const std::string file = data.source ? data.source->Read(path).value_or("") : "";
  const std::string measures = Assets::Read(PathOf(name, "meta"));
  std::istringstream fields(measures);
  // Full width and height come first, then slice and outset, each as top, right, bottom, left. In
  // "100 40 8 8 8 8 0 0 4 0" the slice is 8 on each side and the outset 4 at the bottom. A missing
  // number fails the stream, and the picture is refused.
  fields >> data.fullSize.x >> data.fullSize.y >> data.slice >> data.outset;
  const std::optional<PixelSize> resolution = Bitmap::Measure(file);
  if (!resolution || !fields || data.fullSize.x <= 0 || data.fullSize.y <= 0) {
    throw std::runtime_error(fmt::format("The picture \"{}\" is damaged", name));
  }
  data.resolution = *resolution;
  // Both files count, so the same image with another slice gets another id.
  data.id = std::hash<std::string>()(file) ^ std::hash<std::string>()(measures);
  return data;
}

Sprite Sprite::Load(std::string_view name) {
  // Weak pointers let the record go with its last sprite; the next Load then reads the files
  // again. When Read throws, the entry stays empty and a later call tries anew.
  static std::map<std::string, std::weak_ptr<const Data>> loaded;
  std::weak_ptr<const Data>& entry = loaded[std::string(name)];
  std::shared_ptr<const Data> data = entry.lock();
  if (!data) entry = data = std::make_shared<const Data>(Read(name));
  return Sprite(std::move(data));
}

bool Sprite::Exists(std::string_view name) {
  return Assets::Exists(PathOf(name, "png"));
}

Sprite Sprite::FromNode(const Node& node) {
  const std::string& name = node.Text();
  if (name.empty()) return {};
  if (!Exists(name)) node.Fail(fmt::format("there is no picture \"{}\"", name));
  return Load(name);
}

Sprite Sprite::FromBytes(std::string file) {
  const std::optional<Bitmap> picture = Bitmap::Decode(file);
  if (!picture) return {};
  // Hashed before the bytes are moved into the record.
  const size_t id = std::hash<std::string>()(file);
  return Sprite(std::make_shared<const Data>(Data{.file = std::move(file),
                                                  .id = id,
                                                  .resolution = picture->Size(),
                                                  .fullSize = picture->Size().ToVec2()}));
}

// A full size of 100 by 40 with an outset of 4 at the bottom gives 100 by 36.
Vec2 Sprite::Size() const {
  const Insets outset = Outset();
  return FullSize() - Vec2(outset.left + outset.right, outset.top + outset.bottom);
}

Bitmap Sprite::Decode() const {
  if (!data) return {};
  // The registries name hundreds of pictures, so a named one is read from its folder or bundle each time it
  // is drawn anew; a bundle that is taken away meanwhile is still read as it was.
  const std::string file =
      data->source ? data->source->Read(PathOf(data->name, "png")).value_or("") : data->file;
  if (std::optional<Bitmap> picture = Bitmap::Decode(file)) return std::move(*picture);
  Log::Error("The picture \"{}\" is damaged", data->name);
  // Keeps the recorded resolution, so callers still get a picture of the size they were told.
  return Bitmap(data->resolution);
}

}  // namespace engine
