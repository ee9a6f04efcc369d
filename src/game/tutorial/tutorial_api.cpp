#include "game/core/data_manipulator.h"
#include "game/prelude.h"
#include "game/server/server_api.h"
#include "game/tutorial/tutorial_state_handler.h"

namespace game::ServerApi {
namespace {

using DataManipulator::Storage;

struct StoredStep {
  int id_step = -1;
  RECORD(id_step)
};

/// The furthest step that the server has told or taken on this device.
std::optional<int> KeptStep() {
  std::optional<int> step;
  Guarded([&] { step = DataManipulator::Load<int>(Storage::TUTORIALSTATE); });
  return step;
}

/// A full disk must not stop the tutorial.
void KeepStep(int step) {
  if (KeptStep() >= step) return;
  Guarded([&] { DataManipulator::Save(step, Storage::TUTORIALSTATE); });
}

}  // namespace

// A player whom the server has told that the tutorial is over is not held at the start by a refusal: the
// server never takes a step back. Anyone else waits behind the connection panel, since the start cannot go
// on without the step.
Task<int> FetchTutorialStateAsync() {
  const GraphQLRequest request = Document(R"(
      query userTutorial($id_user: Int, $sec_token: String) {
        userTutorial(id_user: $id_user, sec_token: $sec_token) { id_step }
      })",
                                          {User(), Token()});
  const std::optional<int> kept = KeptStep();
  const bool finished = kept && TutorialNumberToState(*kept) == TutorialState::ENDTUTORIAL;
  const AnswerCheck readable = ReadsFirst<StoredStep>("userTutorial");
  const GraphQLResponse response =
      co_await (finished ? TryReadAsync(request, readable) : MakeReadAsync(request, readable));
  const std::optional<StoredStep> told = ReadFirst<std::optional<StoredStep>>(response, "userTutorial");
  if (!told) co_return *kept;
  KeepStep(told->id_step);
  co_return told->id_step;
}

Task<bool> SendTutorialStateAsync(int step, ActionKey key) {
  const GraphQLRequest request = Document(R"(
      mutation UpdateTutorial($id_user: Int, $id_step: Int, $sec_token: String) {
        updateTutorial(id_user: $id_user, id_step: $id_step, sec_token: $sec_token) { result }
      })",
                                          {User(), {"id_step", step}, Token()});
  const bool taken =
      ReadResult(co_await MakeRequestAsync(request, {.key = std::move(key)}), "updateTutorial");
  if (taken) KeepStep(step);
  co_return taken;
}

}  // namespace game::ServerApi
