#include "game/server/server_api.h"
#include "game/tutorial/tutorial_state_handler.h"

namespace game::ServerApi {
namespace {

struct StoredStep {
  int id_step = -1;
  RECORD(id_step)
};

}  // namespace

Task<int> FetchTutorialStateAsync() {
  const GraphQLRequest request = Document(R"(
      query userTutorial($id_user: Int, $sec_token: String) {
        userTutorial(id_user: $id_user, sec_token: $sec_token) { id_step }
      })",
                                          {User(), Token()});
  co_return ReadFirst<StoredStep>(co_await MakeReadAsync(request), "userTutorial").id_step;
}

Task<bool> SendTutorialStateAsync(int step, ActionKey key) {
  const GraphQLRequest request = Document(R"(
      mutation UpdateTutorial($id_user: Int, $id_step: Int, $sec_token: String) {
        updateTutorial(id_user: $id_user, id_step: $id_step, sec_token: $sec_token) { result }
      })",
                                          {User(), {"id_step", step}, Token()});
  co_return ReadResult(co_await MakeRequestAsync(request, {.key = std::move(key)}), "updateTutorial");
}

}  // namespace game::ServerApi
