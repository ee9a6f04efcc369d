/*
 * Stores how far each account has come in the tutorial and lets the game move that step forward,
 * but not back, through `updateTutorial`.
 */
#include "local_server/features/tutorial.h"

#include "local_server/core/features.h"

namespace local_server {
namespace {

Json UpdateTutorial(Call& call) {
  const int step = call.Int("id_step");
  // Refusing steps outside the range also keeps the stored ones within the limits that AddTutorial
  // declares.
  if (step < 0 || step > LAST_TUTORIAL_STEP) return Result(false);
  // The game does not wait for these answers, so a retried step can arrive after a later one.
  SetTutorialStep(call, std::max(step, TutorialStep(call)));
  return Result(true);
}

}  // namespace

// An account without a row is at step 0.
int TutorialStep(Account& account) {
  return account.db.Value("SELECT step FROM tutorials WHERE id_user = ?", account.user).value_or(0);
}

// Creates or overwrites the row and can lower the step; keeping the later one is up to
// UpdateTutorial.
void SetTutorialStep(Account& account, int step) {
  account.db.Run("REPLACE INTO tutorials VALUES (?, ?)", account.user, step);
}

void AddTutorial(Features& features) {
  features.Tables(R"(
    CREATE TABLE IF NOT EXISTS tutorials (id_user INTEGER PRIMARY KEY REFERENCES users, step INTEGER NOT NULL))");
  features.Progress("tutorials");
  features.ranges += [](const World&, std::vector<Range>& ranges) {
    ranges.push_back({"tutorials", "step", 0, LAST_TUTORIAL_STEP});
  };
  features.Operation("userTutorial", [](Call& call) { return ListOf({{"id_step", TutorialStep(call)}}); });
  features.Operation("updateTutorial", UpdateTutorial);
}

}  // namespace local_server
