#pragma once

#include "game/prelude.h"

namespace game {

struct Language;
class LocalizedTextMesh;

/// One row of the language table.
class LanguageTab : public Component {
  COMPONENT(LanguageTab, Component)

 public:
  void InitData(const Language& language, bool activeLanguage);

 private:
  void OnTabClick();

  Ref<Image> tabBackground, checkIcon, flag;
  Color activeColor, nonActiveColor;
  Ref<Text> nationalityText;
  std::string languageCode;
};

/// The table in which the player picks a language. It stands in for the settings page while it is shown.
class LanguageManager : public Component {
  COMPONENT(LanguageManager, Component)

 public:
  /// Raised with the code of the language that was tapped.
  static inline Event<std::string> OnLanguageClick;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Task<> SelectLanguage(std::string code);
  void RefreshLanguageTabs();

  Ref<Object> settingsPanel, languagePanel;
  Template languageTab;
  Ref<Text> languageButtonText;
  /// The dialog's title, which names the table while it is shown.
  Ref<LocalizedTextMesh> title;
  std::string titleKey;
};

}  // namespace game
