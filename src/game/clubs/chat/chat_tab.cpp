/*
 * Polls the club's chat and shows it as rows. `Update` starts `UpdateMessages`, which fetches what
 * follows the newest row, adds it and, if a writer is not among the known members, has the club
 * looked up again. `messages` stays in ascending order of id, and both the fetch and the overlap
 * check rely on its last row. The tab may be gone after a wait, so `IsAlive` is checked before its
 * members are used again.
 */
#include "game/clubs/chat/chat_tab.h"

#include "engine/scene/describe.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/clubs/chat/chat_message.h"
#include "game/clubs/club_api.h"
#include "game/clubs/club_data.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/tool_tips/tool_tip_window.h"

namespace game {
namespace {

/// A reader who has scrolled up further than this, in canvas units, is not moved by new messages.
constexpr float FOLLOWING_DISTANCE = 200;

}  // namespace

DESCRIBE(ChatTab) {
  FIELDS(messagesHolder, emptyHint, messageObjectLocal, messageObjectOther, toolTip, messageInput,
         scrollView);
  HANDLERS(CreateMessage);
}

void ChatTab::SetInfoData(const ClubInfoData& club) {
  clubData = club;
  // Each row is refilled from its own message, so members get their present name and role while
  // those who left keep their last.
  for (const Ref<ChatMessage>& view : messages)
    view->SetMessage(view->Data(), club.FindMember(view->Data().id_user));
}

void ChatTab::Update() {
  if (clubData.id_club == 0) return;
  if (autoUpdate) *autoUpdate += Time::DeltaTime();
  // An empty `autoUpdate` means that a fetch is due now, without waiting out the interval.
  if (!autoUpdate || *autoUpdate >= static_cast<float>(updateFrequency)) UpdateMessages();
}

void ChatTab::SetSettings() {
  if (DataHolder::definitionChat.empty())
    Log::Error("Could not set values from Chat definition. Setting fallback values");
  for (const auto& [name, value] : DataHolder::definitionChat) {
    // At 0 there would be a fetch in every frame, hence the minimum of 1. `maxMessages` has it
    // too, or each row would be removed as soon as it was added.
    if (name == ChatSettings::updateFrequency) updateFrequency = std::max(value, 1);
    if (name == ChatSettings::maxCharacters) maxCharacters = value;
    if (name == ChatSettings::maxMessages) maxMessages = std::max(value, 1);
    if (name == ChatSettings::spamTime) spamTime = value;
  }
  messageInput->characterLimit = maxCharacters;
}

Task<> ChatTab::UpdateMessages() try {
  // Reset before the wait, or `Update` would start another fetch in each frame until the answer
  // came.
  autoUpdate = 0;
  const auto newestId = [this] { return messages.empty() ? -1 : messages.back()->Data().id; };
  auto fetched = co_await ServerApi::GetChatMessages(clubData.id_club, newestId());
  if (!IsAlive() || !fetched) co_return;

  // Read again after the wait, since another fetch may have added rows meanwhile.
  const int newestBefore = newestId();
  // Measured before new rows change the range. With a range of 1000, an offset of 850 leaves 150
  // and the view follows; 700 leaves 300 and it stays, unless one of the new messages is the
  // player's own.
  bool follows = scrollView->Range().y - scrollView->Offset().y < FOLLOWING_DISTANCE;
  // The check below compares with the last row only, so in an unsorted batch a 6 after a 7 would
  // be dropped.
  std::ranges::sort(*fetched, {}, &MessageData::id);
  for (const MessageData& message : *fetched) {
    // Two fetches may overlap.
    if (message.id <= newestId()) continue;
    AddMessage(message);
    follows = follows || message.id_user == Profile::Id;
  }
  for (const Ref<ChatMessage>& view : messages) view->UpdateTime();
  emptyHint->SetActive(messages.empty());
  if (follows && newestId() != newestBefore) scrollView->ScrollToBottom();

  const auto isByStranger = [this](const MessageData& message) {
    return !clubData.FindMember(message.id_user);
  };
  // Done last, so the messages are already on show while the club is looked up.
  if (std::ranges::any_of(*fetched, isByStranger)) co_await LookUpAuthors();
} catch (const RequestCanceledException&) {
  LogCanceled("ChatTab.UpdateMessages");
}

void ChatTab::AddMessage(const MessageData& message) {
  const Template& look = message.id_user == Profile::Id ? messageObjectLocal : messageObjectOther;
  messages.push_back(Instantiate<ChatMessage>(look, messagesHolder));
  messages.back()->SetMessage(message, clubData.FindMember(message.id_user));
  // One row in, one row out: with a limit of 50, the 51st removes the oldest, at the front.
  if (std::ssize(messages) <= maxMessages) return;
  messages.front()->DestroyObject();
  messages.pop_front();
}

Task<> ChatTab::LookUpAuthors() {
  // Comes first, so that the club is not answered from a cache that lacks the new member.
  co_await ClubData::FlushCache(true, false, true);
  const std::optional<ClubInfoData> club = co_await ClubData::GetClubById(clubData.id_club);
  if (IsAlive() && club && club->id_club != 0) SetInfoData(*club);
}

Task<> ChatTab::CreateMessage() try {
  const std::string typed = messageInput->text;
  if (typed.empty()) co_return;
  if (WallClock::Seconds() - lastSentMessage < spamTime) co_return toolTip->ShowToolTip();
  // Set before sending, so a second press during the request meets the check above. A failed send
  // counts as well.
  lastSentMessage = WallClock::Seconds();
  std::string sent = typed;
  std::ranges::replace(sent, '\\', ' ');
  if (!co_await ServerApi::SendMessage(sent, clubData.id_club) || !IsAlive()) co_return;
  // Text changed during the request is left alone. The comparison is with `typed`, because `sent`
  // has its backslashes replaced.
  if (messageInput->text == typed) messageInput->SetText("");
  // Fetches at once, so the player's message need not wait for the next poll.
  UpdateMessages();
} catch (const RequestCanceledException&) {
  LogCanceled("ChatTab.CreateMessage");
}

}  // namespace game
