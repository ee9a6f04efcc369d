#pragma once

#include <deque>

#include "game/clubs/club_records.h"
#include "game/prelude.h"

namespace game {

class ChatMessage;
class ToolTipWindow;

/// The club's chat. While it is shown it asks the server for new messages at intervals.
class ChatTab : public Component {
  COMPONENT(ChatTab, Component)

 public:
  /// The club addresses the chat, and its members name the authors.
  void SetInfoData(const ClubInfoData& club);

  void Awake() override { SetSettings(); }
  void Update() override;

 private:
  void SetSettings();
  Task<> UpdateMessages();
  void AddMessage(const MessageData& message);
  /// Reloads the members, among whom an unknown author may be a newcomer.
  Task<> LookUpAuthors();
  Task<> CreateMessage();

  Ref<Object> messagesHolder, emptyHint;
  Template messageObjectLocal, messageObjectOther;
  Ref<ToolTipWindow> toolTip;
  /// Holds the unsent text.
  Ref<TextField> messageInput;
  Ref<ScrollView> scrollView;

  // The server's settings replace these. Times are in seconds.
  int updateFrequency = 20, maxCharacters = 250, maxMessages = 200, spamTime = 10;

  ClubInfoData clubData;
  /// Oldest first.
  std::deque<Ref<ChatMessage>> messages;
  /// Seconds since the last fetch started; none before the first.
  std::optional<float> autoUpdate;
  /// Seconds since 1970.
  double lastSentMessage = 0;
};

}  // namespace game
