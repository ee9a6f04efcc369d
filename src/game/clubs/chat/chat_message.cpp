/*
 * Fills one row of the chat and words its age. The row keeps its own copy of the message, which
 * `Data` hands out, so it can be filled again later or have only its time renewed.
 */
#include "game/clubs/chat/chat_message.h"

#include "engine/scene/describe.h"
#include "engine/text/rich_text.h"
#include "engine/ui/text.h"
#include "game/clubs/screen/ui_clubs_screen.h"
#include "game/core/time_helper.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {

std::string AgeText(int seconds) {
  using namespace std::chrono;
  // A time slightly ahead of the local clock counts as 0 and gives "0m". Units are cut, not
  // rounded: 7199 seconds give "1h".
  const std::chrono::seconds age(std::max(seconds, 0));
  if (age >= days(1)) return fmt::format("{}d", floor<days>(age).count());
  if (age >= hours(1)) return fmt::format("{}h", floor<hours>(age).count());
  return fmt::format("{}m", floor<minutes>(age).count());
}

DESCRIBE(ChatMessage) {
  FIELDS(messageAuthor, authorRole, messageText, messageTime);
}

void ChatMessage::SetMessage(const MessageData& message, const ClubPlayerData* author) {
  data = message;
  // The member's present name and role replace those in the message. When a row is refilled from
  // its own `Data`, a null author leaves the last known ones in place.
  if (author) {
    data.author = author->username;
    data.authorRole = author->status;
  }
  messageText->text = RichText::Literal(data.message);
  messageAuthor->text = RichText::Literal(data.author);
  ShowTranslated(*authorRole,
                 [status = data.authorRole] { return UIClubsScreen::ClubStatusToText(status, true); });
  UpdateTime();
}

void ChatMessage::UpdateTime() {
  // `OnEnable` may come before any message is set, and an age counted from 0 would run to decades.
  if (data.time == 0) return;
  ShowTranslated(*messageTime, [age = AgeText(TimeHelper::UnixTime() - data.time)] {
    return Translate("ClubChatTimer", {{"{time}", age}});
  });
}

}  // namespace game
