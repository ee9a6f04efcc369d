#pragma once

#include <stdexcept>

namespace engine {

/// Ends a flow because what it waits for was called off, as everything is at a restart. A flow that does not
/// catch it ends right there, and the log notes that as information rather than as an error.
class Cancellation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Unwinds a flow that resumes after its generation has ended (see `Generation`). It is no `std::exception`,
/// so that no handler of failures stops it on the way out; a flow that catches it anyway unwinds again at its
/// next resumption. The log notes it as information.
struct GenerationEnded {};

}  // namespace engine
