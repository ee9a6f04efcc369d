/*
 * Asks the server for the user's notification rows, naming just the two columns that
 * NotificationData holds, and turns the answer into a list.
 */
#include "game/menu/bars/notification_data.h"

#include "game/server/server_api.h"

namespace game::ServerApi {

Task<std::vector<NotificationData>> GetNotificationAsync(std::stop_token ct) {
  const QuerySubSection query{"game_notification", {User(), Token()}, {"type_group", "total_notifications"}};
  co_return ReadList<NotificationData>(co_await MakeRequestAsync(Query(query), {.soloCt = ct}),
                                       "game_notification");
}

}  // namespace game::ServerApi
