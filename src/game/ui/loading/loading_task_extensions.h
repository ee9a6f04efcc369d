#pragma once

#include <optional>
#include <vector>

#include "game/prelude.h"

// These show a spinner while a task runs, but only if it is slow, so that quick answers do not make the
// screen flicker. Each ends exactly as its task does, with the same result or the same failure.
//
//     const auto clubs = co_await ShowLoading(ServerApi::GetClubsAsync(), list);

namespace game {

/// Milliseconds before a spinner is shown.
inline constexpr int DEFAULT_DELAY = 500;

namespace loading {

// Each ends when `task` has, with its spinners gone, and leaves its outcome alone.
Task<> IndicateIn(Task<> task, Ref<Object> container, std::optional<Color> backgroundColor, int delay);
Task<> IndicateInAll(Task<> task, std::vector<Ref<Object>> containers, std::optional<Color> backgroundColor,
                     int delay);

}  // namespace loading

/// The spinner covers `loadingContainer` and keeps the pointer from it.
template <class T>
Task<T> ShowLoading(Task<T> task, Ref<Object> loadingContainer, std::optional<Color> backgroundColor = {},
                    int delay = DEFAULT_DELAY) {
  co_await loading::IndicateIn(task, loadingContainer, backgroundColor, delay);
  co_return co_await task;
}

/// One spinner in each container that still exists.
template <class T>
Task<T> ShowLoading(Task<T> task, std::vector<Ref<Object>> loadingContainers,
                    std::optional<Color> backgroundColor = {}) {
  co_await loading::IndicateInAll(task, std::move(loadingContainers), backgroundColor, DEFAULT_DELAY);
  co_return co_await task;
}

/// Covers the whole screen.
Task<> ShowDownloading(Task<> task);

}  // namespace game
