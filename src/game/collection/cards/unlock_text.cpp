/*
 * Composes the rich text that names the resort behind a reward, or a fixed notice when no resort
 * is found for it.
 */
#include "game/collection/cards/unlock_text.h"

#include "engine/text/utf8.h"
#include "game/core/registries/game_data_holder.h"
#include "game/ui/text/localisator.h"

namespace game {

std::string UnlockText(int idReward, std::string_view typeReward) {
  const std::optional<std::string> resort = GameDataHolder::GetResortNameByReward(idReward, typeReward);
  if (!resort) return "<#FFE67F>\nCOMING SOON</color>";
  // The leading tag closes the 80% size opened below, so the name appears at full size.
  const std::string name = "</size>\n <#FFE67F>" + Utf8::ToUpper(*resort) + "</color>";
  return "<size=80%>" + Translate("UnlockText", {{"{resort}", name}});
}

}  // namespace game
