// Request bodies as any program on this machine may send them to the local server.

#include <cstdint>
#include <string_view>

#include "local_server/graphql/request.h"

namespace {

/// An answer with objects, lists and scalars, for what the document selects.
const local_server::Json& Answer() {
  static const local_server::Json ANSWER = local_server::Json::parse(R"({
    "id_user": 7, "username": "Ann", "result": true,
    "cards": [{"id_card": 1, "level": 2, "skills": [{"id_skill": 3}]}, {"id_card": 4, "level": null}],
    "wallet": {"money": 100, "gems": 5}
  })");
  return ANSWER;
}

void SelectAll(const local_server::graphql::Field& field) {
  (void)local_server::graphql::Select(Answer(), field);
  (void)local_server::graphql::Select(Answer()["cards"], field);
  for (const local_server::graphql::Field& member : field.selection) SelectAll(member);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const local_server::graphql::Request request =
      local_server::graphql::ReadRequest({reinterpret_cast<const char*>(data), size});
  if (request.error) return 0;
  for (const local_server::graphql::Field& operation : request.operations) SelectAll(operation);
  return 0;
}
