/*
 * Writes translated text into a text field, from a stored key with its tags and links or from a
 * `compose` function, which goes first when both are set. The overloads with arguments store their
 * source and then call the plain one, which does the writing and runs again at each language
 * change while the component is enabled. `ShowTranslated` finds or adds the component on the
 * text's own object and hands it a function.
 */
#include "game/ui/text/localized_text_mesh.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"

namespace game {

DESCRIBE(LocalizedTextMesh) {
  FIELDS(key, isUpperCase, defaultText, keyTagPairs, textField);
}

void LocalizedTextMesh::OnEnable() {
  TranslateTextField();
  // The listener captures `this`, so `OnDisable` has to remove it. A change missed meanwhile is
  // made up by the translation above.
  Localisator::OnLanguageChange.Add(this, [this] { TranslateTextField(); });
}

void LocalizedTextMesh::OnDisable() {
  Localisator::OnLanguageChange.RemoveAll(this);
}

void LocalizedTextMesh::TranslateTextField() {
  if (textField && compose) {
    // Another writer has taken the text over since.
    if (textField->text != composed) return;
    composed = compose();
    textField->text = composed;
    return;
  }
  if (!textField || key.empty()) return;
  // The exchange empties the authored list, so a later language change does not add the same pairs
  // twice.
  for (const KeyTagPair& pair : std::exchange(keyTagPairs, {})) tagPairs.emplace_back(pair.key, pair.tag);
  textField->text = Translate(key, tagPairs, linkPairs, defaultText);
  // Left to the text itself, which spares the targets of links.
  if (isUpperCase) textField->upperCase = true;
}

void LocalizedTextMesh::TranslateTextField(std::string newKey, bool upperCase, TagPairs tags,
                                           LinkPairs links) {
  // Capitals are taken back only if this component had asked for them.
  if (isUpperCase && !upperCase) textField->upperCase = false;
  compose = nullptr;
  key = std::move(newKey);
  isUpperCase = upperCase;
  TranslateTextField(std::move(tags), std::move(links));
}

void LocalizedTextMesh::TranslateTextField(std::function<std::string()> newCompose) {
  compose = std::move(newCompose);
  // Counts the present text as its own last output, so that the check for another writer lets the
  // first write through.
  composed = textField->text;
  TranslateTextField();
}

void ShowTranslated(Text& field, std::function<std::string()> compose) {
  Ref<LocalizedTextMesh> mesh = field.Owner().Get<LocalizedTextMesh>();
  if (!mesh) mesh = field.Owner().Add<LocalizedTextMesh>();
  mesh->textField = &field;
  mesh->TranslateTextField(std::move(compose));
}

void ShowTranslated(Text& field, std::string key, TagPairs tags) {
  ShowTranslated(field, [key = std::move(key), tags = std::move(tags)] { return Translate(key, tags); });
}

void LocalizedTextMesh::TranslateTextField(TagPairs tags, LinkPairs links) {
  compose = nullptr;
  keyTagPairs.clear();
  tagPairs = std::move(tags);
  linkPairs = std::move(links);
  TranslateTextField();
}

}  // namespace game
