#include "app/frame_pacer.h"

#include <thread>

namespace app {

void FramePacer::End(bool shown, bool displayWaits) {
  // A late frame is not made up for.
  due = std::max(due + PERIOD, start);
  if (!shown || !displayWaits) std::this_thread::sleep_until(due);
}

}  // namespace app
