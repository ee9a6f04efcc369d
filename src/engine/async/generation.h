#pragma once

#include <cstdint>
#include <utility>

namespace engine {

/// The flows of one run of the game, which a restart ends. A flow belongs to the generation in which it was
/// started, and one started by a flow to that flow's. A flow whose generation has ended unwinds at its next
/// resumption, whatever it awaited: with the failure of what it awaited, or else with `GenerationEnded`.
namespace Generation {

/// Ends the running generation. Flows started from now on, other than by flows of the one that ended, belong
/// to the next.
void End();

namespace detail {

inline constexpr std::uint64_t LASTING = UINT64_MAX;
inline std::uint64_t current = 1;
/// The generation of the flow that runs now; 0 when none does.
inline std::uint64_t running = 0;

inline bool HasEnded(std::uint64_t generation) {
  return generation < current;
}

inline std::uint64_t OfNewFlow() {
  return running != 0 ? running : current;
}

/// Makes the flows that run inside it belong to `generation`.
class Running {
 public:
  explicit Running(std::uint64_t generation) : outer(std::exchange(running, generation)) {}
  ~Running() { running = outer; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  std::uint64_t outer;
};

}  // namespace detail

/// Calls `start`; the flows that it starts, and theirs, belong to no generation and never end with one. For
/// work that ends on its own terms, such as a transfer, and for objects that outlive a restart.
template <class Start>
decltype(auto) Lasting(Start&& start) {
  const detail::Running lasting(detail::LASTING);
  return std::forward<Start>(start)();
}

}  // namespace Generation

}  // namespace engine
