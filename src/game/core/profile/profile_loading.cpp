// How `Profile` is filled from the server.

#include "game/ads/ad_mob.h"
#include "game/clubs/club_data.h"
#include "game/collection/cards/card_api.h"
#include "game/collection/cards/card_collection.h"
#include "game/collection/chests/chest_api.h"
#include "game/core/data_holder.h"
#include "game/core/profile/account_api.h"
#include "game/core/profile/profile.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/platform/fbsdk.h"
#include "game/platform/player_identification.h"
#include "game/prelude.h"
#include "game/server/request_canceled_exception.h"

namespace game::Profile {

const std::array<std::shared_ptr<CooldownChest>, MAX_EQUIPPED_CHESTS_COUNT> EquippedChests{
    std::make_shared<CooldownChest>(), std::make_shared<CooldownChest>(), std::make_shared<CooldownChest>(),
    std::make_shared<CooldownChest>()};

namespace {

constexpr int REGISTRATION_FAILED = -2;

// Belongs to the latest load of the chest slots. `FetchChests` stops it and puts a fresh one in
// its place.
std::stop_source soloCtsSlotChests;

void ApplyProfileData(const ProfileData& profile) {
  Username = profile.username;
  Country = profile.country;
  Level = profile.level;
  Experience = profile.experience;
  ActivityChestMilestone = profile.activity_chest_milestone.value_or(-1);
  ActivityChestPoints = profile.activity_chest_points.value_or(-1);
  Money = profile.money;
  Gems = profile.gems;
  clubId = profile.id_club;
  ClubStatus = profile.club_status;
  ProgressGroup = profile.progress_group.value_or(1);
  InterstitialData = profile.interstitial_ads.value_or(0);
}

// Starts the ads anew only when the variant changes. `AdVariant` begins as "A", so a first profile
// with "A" does nothing here, while one with "B" forces a new start. `Consent` is passed along,
// which is why `LoadUserProfileAsync` sets it before it loads the profile.
void SetAdVariant(const std::string& variant) {
  if (variant == AdVariant) return;
  AdVariant = variant;
  AdMob::Init(AdVariant, Consent, /*forceInit=*/true);
  Log::Info("AdMob setting Profile AdVariant = '{}'", AdVariant);
}

/// The club cache hears an id even after a failed answer, since its readers wait for one.
void ProcessProfileData(const std::optional<ProfileData>& profile) {
  // Checked before the profile itself, so an answer that arrives after `Reset` has cleared the id
  // is not applied.
  if (!IsRegistered()) return ClubData::SetClubId(0);
  if (!profile) return ClubData::SetClubId(clubId);

  // Has to come first: the lines below read `clubId` and the interstitial bits that it sets.
  ApplyProfileData(*profile);
  ClubData::SetClubId(clubId);
  FBSDK::Init();
  SetAdVariant(profile->videoAdsVariant);
  Log::Info("Profile has interstitials set to {}", InterstitialEnabled() ? "True" : "False");
}

// None keeps the old list, while an empty list still goes through `CompleteCards` and replaces it.
void ProcessCards(const std::optional<std::vector<CardData>>& cards) {
  if (cards) Cards = CompleteCards(*cards);
}

void ProcessSkills(const std::optional<std::vector<SkillData>>& skills) {
  if (skills) Skill = CompleteSkills(*skills);
}

// Both totals restart at zero, so a repeated load does not count twice. Alpine rows of 3 and 2 and
// a Freeride row of 4 give 5 medals and 4 freeride medals. Tutorial rows count for neither.
void ProcessMedals(const std::vector<DefinitionResortUnlock>& medals) {
  Medals = FreerideMedals = 0;
  for (const DefinitionResortUnlock& resort : medals) {
    if (resort.track_mode == TrackMode::Alpine) Medals += resort.amount;
    if (resort.track_mode == TrackMode::Freeride) FreerideMedals += resort.amount;
  }
}

// Rebuilds both collections from nothing, so tasks that were noted during play are not listed a
// second time. The rows (7, 1) and (7, 3) become one entry for track 7 with the tasks 1 and 3.
void ProcessProgress(const ServerApi::PlayerData& player) {
  DataHolder::completedTasks = {};
  for (const ResortCompletedTask& task : player.tasks) {
    DataHolder::completedTasks[task.id_track].push_back(task.num_task);
  }
  DataHolder::unlockedResorts.clear();
  for (const ResortData& resort : player.resorts) DataHolder::unlockedResorts.insert(resort.id_resort);
}

void ProcessChests(const std::vector<ChestState>& states) {
  // Slots that the answer does not mention must end up empty, so all are cleared before the states
  // are put in.
  for (const auto& slot : EquippedChests) slot->SetChestTime(std::nullopt);
  for (const ChestState& state : states) {
    // The server counts slots from 1 and the array from 0: slot 1 goes to index 0 and slot 4 to
    // index 3. Slot 0 or 5 is logged and skipped, and the remaining states are still applied.
    if (state.slot >= 1 && state.slot <= MAX_EQUIPPED_CHESTS_COUNT) {
      EquippedChests.at(state.slot - 1)->SetChestTime(state);
    } else {
      Log::Error("Chest {} is in slot {}, which does not exist", state.id_chests, state.slot);
    }
  }
}

/// Unlike `LoadChests` this lets a cancellation through, also the one by a newer load.
Task<> FetchChests() {
  // Stops a load that is still under way, so that its older answer does not overwrite this one.
  // The source must then be replaced, because a stopped `std::stop_source` stays stopped and its
  // token would cancel the new request as well.
  soloCtsSlotChests.request_stop();
  soloCtsSlotChests = {};
  const auto states = co_await ServerApi::GetSlotChests(soloCtsSlotChests.get_token());
  co_await NextFrame();
  if (states) ProcessChests(*states);
  if (const Ref<UIMainMenu> menu = MainMenu()) menu->RefreshTopPanelData();
}

/// Notes a cancelled reload and passes the cancellation on, so that the flow waiting for it ends too.
Task<> Reload(std::string_view flow, Task<> (*load)()) try {
  // `flow` is a view that is used again after this wait, so the text behind it must outlive the
  // load, as the string literals passed here do.
  co_await load();
} catch (const RequestCanceledException&) {
  LogCanceled(flow);
}

/// There are no earlier values to fall back on here, and a game without cards cannot be played.
Task<> LoadPlayerData() {
  const auto player = co_await ServerApi::GetPlayerData();
  if (!player) {
    // Goes before the throw, so that the club cache gets its id even though the load ends here.
    ProcessProfileData(std::nullopt);
    throw std::runtime_error("Failed to load player data");
  }
  ProcessProfileData(player->profileData);
  ProcessProgress(*player);
  ProcessCards(player->cards);
  ProcessSkills(player->skills);
  ProcessMedals(player->resortMedals);
}

// The chests come second, so the refresh of the menu at the end of `FetchChests` runs when the
// player's new values are in place. If the chests fail, the player's data has already been
// applied.
Task<> LoadOnlineDataAsync() {
  co_await LoadPlayerData();
  co_await FetchChests();
}

Task<> LoadUserProfileAsync() {
  const auto user = co_await ServerApi::FetchUserAsync();
  // Taking a failed lookup for "no account" would lead to a second registration.
  if (!user) throw std::runtime_error("Failed to load user data");
  // Negative ids from the server become 0. Otherwise a -1 or -2 would be read as "not loaded yet"
  // or "registering failed".
  Id = std::max(user->id_user, 0);
  ConsentAnswered = user->consent.has_value();
  if (!IsRegistered()) co_return;

  Log::Info("<color=green>USER FETCHED [id {}]</color>", Id);
  // With the line that sets `ConsentAnswered`, this covers three cases: 1 sets both flags, 0 sets
  // only `ConsentAnswered`, and a missing value sets neither.
  Consent = user->consent == 1;
  PlayerIdentification::secToken = user->sec_token;
  DataHolder::welcome_message = user->welcome_message;
  co_await LoadOnlineDataAsync();
  Log::Info("<color=green>USER DATA DOWNLOADED</color>");
}

}  // namespace

Task<> InitializeUserProfile() {
  if (DataInitialized) co_return;
  Log::Info("START FETCHING USER");
  co_await Reload("LoadUserProfileAsync", &LoadUserProfileAsync);
  // A load that throws skips this line, so a later call tries again. A device without an account
  // does get here, because the load returns normally for it.
  DataInitialized = true;
}

Task<RegisterData> RegisterNewUser(std::string name, std::string country) {
  const RegisterData answer = co_await ServerApi::RegisterNewUserAsync(name, country);
  // A refusal brings no id, so `Id` becomes -2 and nothing is loaded. The caller finds the reason
  // in the `errors` of the returned answer.
  Id = answer.id_user.value_or(REGISTRATION_FAILED);
  PlayerIdentification::secToken = answer.sec_token;
  if (IsRegistered()) co_await LoadOnlineDataAsync();
  co_return answer;
}

Task<> LoadOnlineProfileDataAsync() {
  // `Reload` takes a plain function pointer, hence the plus sign and the lambda without captures.
  // The suspended coroutine therefore depends on no captured state.
  return Reload(
      "Profile.LoadOnlineProfileDataAsync", +[]() -> Task<> {
        // A flow that outlived its player, as a callback may, gets here with no player left to ask about.
        if (Id <= 0) co_return;
        ProcessProfileData(co_await ServerApi::GetProfileAsync());
      });
}

Task<> LoadChests() try { co_await FetchChests(); } catch (const RequestCanceledException&) {
  LogCanceled("Profile.LoadChests");
}

// The two lists are judged separately: if only the cards arrive, they are replaced and the skills
// stay.
Task<> LoadCardsAndSkills() {
  return Reload(
      "Profile.LoadCardsAndSkills", +[]() -> Task<> {
        const ServerApi::CardsAndSkills items = co_await ServerApi::GetCardsAndSkillsAsync();
        ProcessCards(items.cards);
        ProcessSkills(items.skills);
      });
}

Task<> LoadOnlineCardsDataAsync() {
  return Reload(
      "Profile.LoadOnlineCardsDataAsync",
      +[]() -> Task<> { ProcessCards(co_await ServerApi::GetCardsAsync()); });
}

Task<> LoadOnlineSkillDataAsync() {
  return Reload(
      "Profile.LoadOnlineSkillDataAsync",
      +[]() -> Task<> { ProcessSkills(co_await ServerApi::GetSkillAsync()); });
}

Task<> LoadUserMedals() {
  return Reload(
      "Profile.LoadUserMedals", +[]() -> Task<> {
        // An empty list is a valid answer and sets both totals to 0. Only none leaves them alone.
        if (const auto medals = co_await ServerApi::GetResortMedalsAsync()) ProcessMedals(*medals);
      });
}

}  // namespace game::Profile
