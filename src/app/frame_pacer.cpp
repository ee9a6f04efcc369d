#include "app/frame_pacer.h"

#include <thread>

namespace app {

void FramePacer::End(bool shown, bool displayWaits) {
  // A late frame is not made up for.
  due = std::max(due + PERIOD, start);
  std::this_thread::sleep_until(shown && displayWaits ? start + SHORTEST_PERIOD : due);
}

}  // namespace app
