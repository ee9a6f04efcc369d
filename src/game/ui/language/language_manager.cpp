/*
 * Fills a panel with a row for each language and switches the game to the one that is tapped. A
 * row raises a static event with its code. The manager listens while it is enabled, stores the
 * code in the profile, waits for the change behind a loading indicator and then builds the rows
 * again.
 */
#include "game/ui/language/language_manager.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/profile/profile.h"
#include "game/ui/loading/loading_task_extensions.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/nationalities.h"

namespace game {
namespace {

constexpr Color LOADING_SHADE{0.3f, 0.3f, 0.3f, 0.5f};
constexpr const char* TITLE_KEY = "SettingLanguage";

}  // namespace

DESCRIBE(LanguageTab) {
  FIELDS(tabBackground, activeColor, nonActiveColor, checkIcon, flag, nationalityText);
  HANDLERS(OnTabClick);
}

DESCRIBE(LanguageManager) {
  FIELDS(settingsPanel, languagePanel, languageTab, languageButtonText);
  OPTIONAL_FIELDS(title);
}

void LanguageTab::InitData(const Language& language, bool activeLanguage) {
  languageCode = language.code;
  nationalityText->text = language.languageName;
  flag->sprite = language.flag;
  checkIcon->SetEnabled(activeLanguage);
  tabBackground->color = activeLanguage ? activeColor : nonActiveColor;
}

void LanguageTab::OnTabClick() {
  LanguageManager::OnLanguageClick.Raise(languageCode);
}

void LanguageManager::OnEnable() {
  // The event is static and outlives this component, so OnDisable has to take the subscription
  // back.
  OnLanguageClick.Add(this, &LanguageManager::SelectLanguage);
  settingsPanel->SetActive(false);
  if (title) {
    // The title's own key must be saved before it is replaced, because OnDisable restores the
    // title from it.
    titleKey = title->Key();
    title->TranslateTextField(TITLE_KEY);
  }
  RefreshLanguageTabs();
}

void LanguageManager::OnDisable() {
  OnLanguageClick.RemoveAll(this);
  settingsPanel->SetActive(true);
  if (title && !titleKey.empty()) title->TranslateTextField(titleKey);
}

Task<> LanguageManager::SelectLanguage(std::string code) {
  // Stored before the wait, so that a later tap overwrites it and the code after the wait sees the
  // newest choice.
  Profile::Language = code;
  co_await ShowLoading(Localisator::ChangeLanguageAsync(code), Owner().Parent(), LOADING_SHADE);
  // The dialog may have been destroyed during the wait, and its fields must not be used then.
  if (!IsAlive()) co_return;
  // Not `code`: the player may have picked another since.
  languageButtonText->text = Languages::GetByCode(Profile::Language).languageName;
  RefreshLanguageTabs();
}

void LanguageManager::RefreshLanguageTabs() {
  languagePanel->DestroyChildren();
  for (const Language& language : Languages::GetSortedLanguagesList()) {
    // A row learns whether it is the active one only here, which is why a change of language
    // rebuilds them all.
    Instantiate<LanguageTab>(languageTab, languagePanel)
        ->InitData(language, language.code == Profile::Language);
  }
}

}  // namespace game
