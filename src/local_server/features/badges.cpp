/*
 * Collects the notification counts of all features, adds the notice for freeride, and answers
 * those above zero. That notice shows from the end of the tutorial until DismissFreerideNotice
 * stores a row for the account.
 */
#include "local_server/core/features.h"
#include "local_server/features/tutorial.h"

namespace local_server {
namespace {

Json Badges(Call& call) {
  std::map<Badge, int> counts;
  // Has to run before Home is copied, because the hooks add to that count.
  call.features.countBadges(call, counts);
  // The track menu's back button leads home.
  counts[Badge::TrackMenuBack] = counts[Badge::Home];
  if (HasFinishedTutorial(call) &&
      !call.db.Exists("SELECT 1 FROM freeride_seen WHERE id_user = ?", call.user)) {
    counts[Badge::FreerideUnlocked] = 1;
  }

  Json rows = Json::array();
  for (const auto& [badge, count] : counts) {
    // Reading a missing count creates it as 0, so empty entries are dropped here.
    if (count > 0) rows.push_back({{"type_group", badge}, {"total_notifications", count}});
  }
  return rows;
}

Json DismissFreerideNotice(Call& call) {
  call.db.Run("INSERT OR IGNORE INTO freeride_seen VALUES (?)", call.user);
  return {{"FreerideNotification", false}};
}

}  // namespace

void AddBadges(Features& features) {
  features.Tables("CREATE TABLE IF NOT EXISTS freeride_seen (id_user INTEGER PRIMARY KEY REFERENCES users)");
  features.Operation("game_notification", Badges);
  features.Operation("unset_game_notification", {"destination", "freeride_unlock"}, DismissFreerideNotice);
}

}  // namespace local_server
