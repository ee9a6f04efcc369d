/*
 * Reads the current opponent once, at Start, and fills the card from three sources: the opponent's
 * own texts, the card definition, and the registries that turn ids into sprites and names.
 * ShowPortrait chooses between a single picture and a figure put together from head and body. A
 * skier, tier or discipline that the registry lacks leaves that part of the template as it was.
 */
#include "engine/scene/describe.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data_holder.h"
#include "game/core/registries/game_data_holder.h"
#include "game/prelude.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/nationalities.h"

namespace game {

/// The opponent's card in the pause menu. It hides itself in a race without an opponent.
class PauseMenu : public Component {
  COMPONENT(PauseMenu, Component)

 public:
  void Start() override;

 private:
  void ShowPortrait(const Opponent& opponent, const DefinitionCard& card);
  void ShowCard(const DefinitionCard& card);

  Ref<Text> challengeText, timeText, tierText, nameText, trackTypeText;
  Ref<Image> skierImage, nationalSkierBody, nationalSkierHead, flagImage, specializationIcon;
};

DESCRIBE(PauseMenu) {
  FIELDS(challengeText, timeText, tierText, nameText, trackTypeText, skierImage, nationalSkierBody,
         nationalSkierHead, flagImage, specializationIcon);
}

void PauseMenu::Start() {
  const auto& opponent = DataHolder::currentOpponentPlayer;
  const DefinitionCard* card = opponent ? opponent->definitionCard() : nullptr;
  // An opponent whose card definition is missing is treated like no opponent, since the steps
  // below dereference both.
  if (!card) return SetActive(false);

  challengeText->text = opponent->GetChallengeText();
  timeText->text = opponent->GetChallengeTime();
  // The name is passed as literal text, so that markup characters in it are not read as
  // formatting.
  nameText->text = RichText::Literal(opponent->name);
  flagImage->sprite = Nationalities::GetByCode(opponent->country).nationalityFlag;
  ShowPortrait(*opponent, *card);
  ShowCard(*card);
}

void PauseMenu::ShowPortrait(const Opponent& opponent, const DefinitionCard& card) {
  // The cast gives null for other kinds of opponent, so the pointer serves both as the test and as
  // access to the head id.
  const auto* national = dynamic_cast<const SingleplayerOpponent*>(&opponent);
  // Both variants are switched each time, so exactly one of them is visible whatever the template
  // had active.
  skierImage->SetActive(!national);
  nationalSkierBody->SetActive(national);
  nationalSkierHead->SetActive(national);
  if (national) {
    nationalSkierHead->sprite = GameDataHolder::GetSkierHead(national->id_head);
    // The body follows the opponent's country, while the head has an id of its own.
    nationalSkierBody->sprite = GameDataHolder::GetNationalBody(opponent.country).preplay;
  } else if (const SkierInfo* skier = GameDataHolder::GetSkier(card.id_skier)) {
    skierImage->sprite = skier->preplayImageRight;
  }
}

void PauseMenu::ShowCard(const DefinitionCard& card) {
  if (const TierData* tier = GameDataHolder::GetTier(card.tier)) {
    tierText->text = Localisator::Translate(tier->tierNameId);
    // The tier's two font colours become the ends of the text's gradient.
    tierText->gradient = {tier->fontColor[0], tier->fontColor[1]};
  }
  if (const TrackType* discipline = GameDataHolder::GetTrackType(card.type_skier)) {
    trackTypeText->text = Localisator::Translate(discipline->translateId);
  }
  specializationIcon->sprite = GameDataHolder::GetSpecializationSprite(card.specialization());
}

}  // namespace game
