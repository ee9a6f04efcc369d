#pragma once

#include <memory>
#include <string>

#include "engine/io/encoding.h"

namespace game::ServerApi {

/// One result, or one action of the player, however often it is sent: a server that has done its work
/// answers every repeat as it answered the first, and does nothing more. Make it where the result or the
/// action comes about and hand it to each send of it, whoever sends it again; a new one is a new result.
struct ActionKey {
  /// Not from the game's dice, which tests make repeat.
  std::string text = engine::RandomToken();

  /// Whether a send lost its answer, and nothing that the server said since tells whether it did the work.
  /// Every copy of the key sees the same.
  bool Unconfirmed() const { return *unconfirmed; }
  void SetUnconfirmed(bool value) const { *unconfirmed = value; }

  /// Whether a refusal of the next send will be asked again; its answer then says so (`askedAgain`).
  bool AskedAgain() const { return *askedAgain; }
  void SetAskedAgain(bool value) const { *askedAgain = value; }

 private:
  std::shared_ptr<bool> unconfirmed = std::make_shared<bool>(false);
  std::shared_ptr<bool> askedAgain = std::make_shared<bool>(false);
};

}  // namespace game::ServerApi
