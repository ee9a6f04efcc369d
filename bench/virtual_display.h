#pragma once

#include <string>

#include <sys/types.h>

#include "engine/render/pixel_size.h"

namespace bench {

/// An X server that shows nothing, for a window where there is no display. It stops with this object.
class VirtualDisplay {
 public:
  /// Throws when the server cannot be started.
  explicit VirtualDisplay(engine::PixelSize size);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  /// As DISPLAY takes it.
  const std::string& Name() const { return name; }

 private:
  pid_t server = -1;
  std::string name;
};

}  // namespace bench
