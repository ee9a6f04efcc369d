#pragma once

#include "local_server/core/context.h"

namespace local_server {

constexpr int LAST_TUTORIAL_STEP = 13;

int TutorialStep(Account& account);
void SetTutorialStep(Account& account, int step);

/// Offers and full-screen ads wait for this.
inline bool HasFinishedTutorial(Account& account) {
  return TutorialStep(account) >= LAST_TUTORIAL_STEP;
}

}  // namespace local_server
