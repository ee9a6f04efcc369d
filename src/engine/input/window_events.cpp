/*
 * Translates SDL's events into the engine's own and queues them with `Input::Send`. Events without
 * a counterpart are dropped during translation. Nothing takes effect here: the queued events are
 * applied by `Input::BeginFrame`.
 */
#include "engine/input/window_events.h"

#include <memory>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/window.h"

namespace engine {
namespace {

Vec2 ToScreen(const Window& window, int x, int y) {
  // SDL counts points from the top left, so the position is scaled to pixels and then flipped. At
  // 2 pixels per point and a height of 800, a y of 100 becomes 800 - 200 = 600.
  const Vec2 fromTop = Vec2(x, y) * window.PixelsPerPoint();
  return {fromTop.x, static_cast<float>(window.Size().height) - fromTop.y};
}

std::string ClipboardText() {
  // SDL allocates the string and wants it back through `SDL_free`. The returned `std::string` is
  // copied out before that happens.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

std::optional<InputEvent> TranslateKey(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_BACKSPACE:
      return KeyPressed{Key::Backspace};
    case SDLK_DELETE:
      return KeyPressed{Key::Delete};
    case SDLK_LEFT:
      return KeyPressed{Key::Left};
    case SDLK_RIGHT:
      return KeyPressed{Key::Right};
    case SDLK_HOME:
      return KeyPressed{Key::Home};
    case SDLK_END:
      return KeyPressed{Key::End};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyPressed{Key::Enter};
    case SDLK_ESCAPE:
      return KeyPressed{Key::Escape};
    case SDLK_v:
      // A paste travels as typed text. A plain "v" yields nothing here because SDL reports its
      // character through `SDL_TEXTINPUT`, and sending both would double it.
      if (key.mod & KMOD_CTRL) return TextTyped{ClipboardText()};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> TranslateWindowChange(const SDL_WindowEvent& change) {
  switch (change.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return BackgroundChanged{true};
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window may come back maximised, so this ends the background state too. For a
    // window already in front it changes nothing.
    case SDL_WINDOWEVENT_MAXIMIZED:
      return BackgroundChanged{false};
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> Translate(const SDL_Event& event, const Window& window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return FingerDown{ToScreen(window, event.button.x, event.button.y)};
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return FingerUp{ToScreen(window, event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      // Sent with or without a button held; `Input` tells hovering from dragging.
      return FingerMoved{ToScreen(window, event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_TEXTINPUT:
      return TextTyped{event.text.text};
    case SDL_KEYDOWN:
      return TranslateKey(event.key.keysym);
    case SDL_WINDOWEVENT:
      return TranslateWindowChange(event.window);
    case SDL_QUIT:
      return QuitRequested{};
    default:
      return std::nullopt;
  }
}

}  // namespace

void PollWindowEvents(const Window& window) {
  if (window.IsOffscreen()) return;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto translated = Translate(event, window)) Input::Send(std::move(*translated));
  }
}

}  // namespace engine
