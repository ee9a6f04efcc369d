#pragma once

#include "game/clubs/club_records.h"
#include "game/prelude.h"

namespace game {

/// How long ago something was, in its largest whole unit: "2d", "1h" or "0m".
std::string AgeText(int seconds);

class ChatMessage : public Component {
  COMPONENT(ChatMessage, Component)

 public:
  /// `author` is null for somebody who is no longer in the club.
  void SetMessage(const MessageData& message, const ClubPlayerData* author);
  void UpdateTime();
  const MessageData& Data() const { return data; }

  void OnEnable() override { UpdateTime(); }

 private:
  Ref<Text> messageAuthor, authorRole, messageText, messageTime;
  MessageData data;
};

}  // namespace game
