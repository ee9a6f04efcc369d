#pragma once

namespace engine {

class Window;

/// Hands everything that the window system has reported since the last call to `Input::Send`.
void PollWindowEvents(const Window& window);

}  // namespace engine
