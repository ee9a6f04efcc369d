#pragma once

#include <functional>

#include "game/ui/text/localisator.h"

namespace game {

/// Keeps the text on its object translated, through every change of language.
class LocalizedTextMesh : public Component {
  COMPONENT(LocalizedTextMesh, Component)

 public:
  void OnEnable() override;
  void OnDisable() override;

  void TranslateTextField();
  void TranslateTextField(std::string newKey, bool upperCase = false, TagPairs tags = {},
                          LinkPairs links = {});
  void TranslateTextField(TagPairs tags, LinkPairs links = {});
  /// For a text that code puts together: writes what `compose` makes of it now, and again at each change of
  /// language, until the text is written otherwise.
  void TranslateTextField(std::function<std::string()> compose);

  /// Empty leaves the text alone.
  const std::string& Key() const { return key; }

  Ref<Text> textField;

 private:
  struct KeyTagPair {
    std::string key;
    std::string tag;
    RECORD(key, tag)
  };

  std::string key;
  bool isUpperCase = false;
  std::string defaultText{Localisator::MISSING_LABEL};
  /// The authored tags, which count until code gives others.
  std::vector<KeyTagPair> keyTagPairs;
  TagPairs tagPairs;
  LinkPairs linkPairs;
  std::function<std::string()> compose;
  /// What `compose` last wrote.
  std::string composed;
};

/// Shows in `field` the text that `compose` puts together from translations, in whatever language is current,
/// as a restart would show it.
void ShowTranslated(Text& field, std::function<std::string()> compose);
/// The same for a text that is one translation.
void ShowTranslated(Text& field, std::string key, TagPairs tags = {});

}  // namespace game
