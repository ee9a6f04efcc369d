#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace engine {

class AssetSource;

struct Node;

/// A picture for the interface. Copies share it, and it holds its own file, so it outlives the bundle that it
/// came from. It is decoded only when it is first drawn.
class Sprite {
 public:
  /// No picture.
  Sprite() = default;

  /// `Load("icons/coin")` is art/icons/coin.png. Throws when there is no such picture.
  static Sprite Load(std::string_view name);
  static bool Exists(std::string_view name);
  static Sprite FromNode(const Node& node);

  /// From a downloaded PNG or JPEG, one canvas unit to a pixel. No picture when the bytes are anything else.
  static Sprite FromBytes(std::string file);

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Sprite& other) const { return Id() == other.Id(); }

  /// What `Load` was given; empty for any other sprite.
  std::string_view Name() const { return data ? data->name : std::string_view(); }

  /// The size that the picture was drawn for, in canvas units, without its outset.
  Vec2 Size() const;

  /// The size with the outset.
  Vec2 FullSize() const { return data ? data->fullSize : Vec2(); }

  /// The borders that keep their size when the picture is stretched, with the outset.
  Insets Slice() const { return data ? data->slice : Insets(); }

  /// The margin, for a shadow or a glow, that is drawn outside an image's rectangle.
  Insets Outset() const { return data ? data->outset : Insets(); }

  /// Equal for sprites with the same content; 0 for none.
  size_t Id() const { return data ? data->id : 0; }

  PixelSize Resolution() const { return data ? data->resolution : PixelSize(); }

  /// With straight alpha. A damaged file is logged and gives a clear picture.
  Bitmap Decode() const;

 private:
  struct Data {
    std::string name;
    /// Where a named picture's file is read from when it is drawn. A downloaded one keeps its bytes instead.
    std::shared_ptr<const AssetSource> source;
    std::string file;
    size_t id = 0;
    PixelSize resolution;
    Vec2 fullSize;
    Insets slice, outset;
  };

  explicit Sprite(std::shared_ptr<const Data> data) : data(std::move(data)) {}
  static Data Read(std::string_view name);

  std::shared_ptr<const Data> data;
};

}  // namespace engine
