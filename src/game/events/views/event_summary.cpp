/*
 * Fills the common view of an event and keeps its remaining time current. Show writes the texts
 * and rule lines at once, stores the end time for Update, and starts ShowResort, which adds the
 * flag and scenery when their asset bundle has arrived. The rule texts are built by closures that
 * hold their own copy of the rule.
 */
#include "game/events/views/event_summary.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/chests/chest_tiers.h"
#include "game/content/asset_bundle.h"
#include "game/content/asset_bundle_manager.h"
#include "game/core/app_info.h"
#include "game/core/data_holder.h"
#include "game/core/registries/game_data_holder.h"
#include "game/core/registries/track_holder.h"
#include "game/events/event_utility.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/tmp_icons.h"

namespace game {
namespace {

// Both are needed: the special championship switched on in the app, and a tier rule with value 1
// on the event.
bool IsChampionshipEvent(const EventData& event) {
  return AppInfoManager::isSpecialChampionhip && std::ranges::any_of(event.rules, [](const EventRules& rule) {
           return rule.type == EventRulesType::tier && rule.value == 1;
         });
}

const Resort* ResortOf(int trackId) {
  const auto row = std::ranges::find(DataHolder::definitionResorts, trackId, &DefinitionResorts::id_track);
  // A track without a row falls back to resort 0, and the caller checks the result for null.
  return GameDataHolder::GetResort(row == DataHolder::definitionResorts.end() ? 0 : row->id_resort);
}

std::string RuleText(const EventRules& rule) {
  switch (rule.type) {
    case EventRulesType::none:
      return Translate("EventCardType0");
    case EventRulesType::tier:
      // The value is part of the key: tier 2 is looked up as "EventCardType2". Key 0 serves events
      // without a restriction.
      return Translate(fmt::format("EventCardType{}", rule.value));
    case EventRulesType::id_skier:
    case EventRulesType::type_skier:
    case EventRulesType::level:
      return "";
    default:
      // Remaining rule types are spelled out from their enum names and are not translated.
      return fmt::format("{} {}: {}.", EnumName(rule.type), EnumName(rule.sign), rule.value);
  }
}

}  // namespace

DESCRIBE(EventRule) {
  FIELDS(ruleDescription);
}

DESCRIBE(EventSummary) {
  FIELDS(eventName, trackName, participants, eventDuration, ID, icon, flagImage, scenery, specialFlagSprite,
         eventRuleHolder, rulePrefab, lastSeconds, alwaysSpecialFlag);
}

void EventRule::SetDescription(const EventRules& rule) {
  ShowTranslated(*ruleDescription, [rule] { return RuleText(rule); });
  if (rule.type == EventRulesType::tier) ColorByTier(*ruleDescription, rule.value);
}

void EventSummary::Show(const EventData& event) {
  const bool isSpecial = IsChampionshipEvent(event);
  ShowTranslated(*eventName, [key = event.event_name] { return Translate(key); });
  ID->text = std::to_string(event.id_event);
  participants->text = fmt::format("{} <size=120%>{}</size>", event.definition.num_players, TmpIcons::club);
  // For an unknown track, the name and icon keep what they showed before.
  if (const TrackData* track = TrackHolder::GetTrack(event.id_track)) {
    trackName->text = track->trackName;
    icon->sprite = isSpecial ? track->trackType().specialIcon : track->trackType().icon;
  }

  eventRuleHolder->DestroyChildren();
  for (const EventRules& rule : event.rules) {
    // Rules on the type of skier get no line at all, whereas those on a skier's id or level get
    // one with empty text.
    if (rule.type != EventRulesType::type_skier)
      Instantiate<EventRule>(rulePrefab, eventRuleHolder)->SetDescription(rule);
  }

  endTime = event.end_time;
  // Called here so that the time is right at once; it needs the end time set just above.
  Update();
  // Not awaited, so Show returns before the pictures are there. The flag can be special where the
  // track icon is not, since alwaysSpecialFlag ignores the event's rules but still needs the
  // championship to be on.
  ShowResort(event.id_track, isSpecial || (alwaysSpecialFlag && AppInfoManager::isSpecialChampionhip));
}

void EventSummary::Update() {
  // Held at zero, so an event that is over does not count into negative time. With lastSeconds at
  // 60, 45 seconds left reads "45s", and 61 goes to EventUtility::TimeLeft.
  const int64_t seconds = std::max<int64_t>(endTime - WallClock::UnixSeconds(), 0);
  eventDuration->text =
      seconds <= lastSeconds ? fmt::format("{}s", seconds) : EventUtility::TimeLeft(endTime);
}

Task<> EventSummary::ShowResort(int trackId, bool isSpecial) {
  const std::shared_ptr<AssetBundle> bundle =
      co_await AssetBundleManager::GetBundle(Resort::allResortsAssetBundleName);
  const Resort* resort = ResortOf(trackId);
  // The view may have gone while the bundle loaded, so this check precedes any use of its images.
  if (!IsAlive() || !resort) co_return;
  if (!bundle) {
    Log::Info("Asset bundle is null.");
    co_return;
  }
  flagImage->sprite = isSpecial ? specialFlagSprite : bundle->LoadSprite(resort->resortFlagImage);
  scenery->sprite = bundle->LoadSprite(resort->unlockedResortImage);
  // An image without a sprite is switched off, and a later call that finds one switches it on
  // again.
  for (const Ref<Image>& picture : {flagImage, scenery})
    picture->SetEnabled(static_cast<bool>(picture->sprite));
  if (!flagImage->sprite) Log::Info("Failed to load sprite on path {}", resort->resortFlagImage);
}

}  // namespace game
