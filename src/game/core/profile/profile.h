#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "game/collection/cards/card_data.h"
#include "game/core/modes.h"
#include "game/core/profile/profile_data.h"

namespace game {
class CooldownChest;
struct TrackData;
}  // namespace game

/// The mirror of the player's state on the server. Nothing of it is stored on the device. A flow that spends
/// or earns adjusts the mirror at once and reloads it afterwards.
namespace game::Profile {

inline constexpr int MAX_EQUIPPED_CHESTS_COUNT = 4;
inline constexpr int MAX_EQUIPPED_SKILLS_COUNT = 3;

/// Above 0 for a registered player. -1: not loaded yet; 0: the device has no account; -2: registering failed.
extern int Id;
extern std::string Username;
extern std::string FCMDeviceToken;  ///< The push service's name for this device.
extern std::string Country;         ///< Three letters.
extern std::string Language;        ///< Two letters.
extern bool Consent;                ///< To data processing.
/// The player has answered the question of the use of their data, either way. Until then every start asks it.
extern bool ConsentAnswered;
extern int Level;
extern int Experience;
extern int ActivityChestPoints;     ///< -1 when the server has none.
extern int ActivityChestMilestone;  ///< Likewise.
extern int Money;                   ///< Coins.
extern int Gems;
extern int Medals;
extern int FreerideMedals;
extern int clubId;              ///< 0 without a club. Screens ask `ClubData`, which keeps it fresh.
extern std::string ClubStatus;  ///< The player's role in the club.
extern int ProgressGroup;
extern std::string AdVariant;
extern int InterstitialData;  ///< The bits behind the `Interstitial...` functions.

/// The slots last as long as the process; a reload only changes their state.
extern const std::array<std::shared_ptr<CooldownChest>, MAX_EQUIPPED_CHESTS_COUNT> EquippedChests;

// One record for every skier and every skill family, owned or not. A reload replaces the whole list, so keep
// copies of records, never references.
extern std::vector<CardData> Cards;
extern std::vector<SkillData> Skill;

/// True once start-up has loaded the player, or has learnt that the device has none.
extern bool DataInitialized;

inline bool IsRegistered() {
  return Id > 0;
}
bool IsInClub();
int MedalsCount(TrackMode mode);
bool InterstitialEnabled();
bool InterstitialOfferCreated();
void SetInterstitialOfferCreated(bool created);

std::optional<CardData> FindCard(int cardId);
std::optional<CardData> FindCardOfSkier(int skierId);
std::optional<SkillData> FindSkill(int skillId);
std::optional<SkillData> FindSkillOfFamily(const SkillKey& family);

/// The card to offer first for a track: the best playable one of an event's `skiers`, the one just raced
/// with, the one chosen there last time, one like the recommended skier, or any of the track's discipline.
std::optional<CardData> GetSkierForTrack(const TrackData& track, bool useCurrentSkier,
                                         std::span<const CardData> skiers = {});

/// Finds the device's account and loads all of it, once per start. Fails when the server answers with errors
/// or the load is cancelled; either way `DataInitialized` stays false.
engine::Task<> InitializeUserProfile();

/// Creates an account and, unless the server refuses, loads it.
engine::Task<RegisterData> RegisterNewUser(std::string name, std::string country);

// The reloads. A failed one is logged and leaves the mirror as it was, and so does a cancelled one, which
// ends quietly.
engine::Task<> LoadOnlineProfileDataAsync();
engine::Task<> LoadChests();
engine::Task<> LoadCardsAndSkills();
engine::Task<> LoadOnlineCardsDataAsync();
engine::Task<> LoadOnlineSkillDataAsync();
engine::Task<> LoadUserMedals();

/// Makes the next start-up load the player again.
void Reset();

}  // namespace game::Profile
