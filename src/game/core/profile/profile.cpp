/*
 * Holds the player's state as plain globals, which the loading code fills and other code reads or
 * adjusts directly, together with small questions about that state. Cards and skills are searched
 * from the front and handed out as copies, while the interstitial functions read and write single
 * bits of one number.
 */
#include "game/core/profile/profile.h"

#include "game/prelude.h"

namespace game::Profile {

int Id = -1;
std::string Username;
std::string FCMDeviceToken;
std::string Country = "SVK";
std::string Language = "en";
bool Consent = false;
bool ConsentAnswered = false;
int Level = 0;
int Experience = 0;
int ActivityChestPoints = 0;
int ActivityChestMilestone = 0;
int Money = 0;
int Gems = 0;
int Medals = 0;
int FreerideMedals = 0;
std::string ClubStatus;
int ProgressGroup = 0;
std::string AdVariant = "A";
std::vector<CardData> Cards;
std::vector<SkillData> Skill;
bool DataInitialized = false;
int clubId = 0;
int InterstitialData = 0;

namespace {

constexpr int INTERSTITIALS_ENABLED = 1 << 0;
constexpr int NO_ADS_OFFER_CREATED = 1 << 1;

// Copies the first match, so the result stays valid when a reload replaces the list.
template <class Item, class Key, class Projection>
std::optional<Item> Find(const std::vector<Item>& items, const Key& key, Projection keyOf) {
  const auto item = std::ranges::find(items, key, keyOf);
  return item == items.end() ? std::optional<Item>() : *item;
}

}  // namespace

bool IsInClub() {
  return clubId != 0;
}

// Everything but Alpine gets the freeride total, Tutorial included.
int MedalsCount(TrackMode mode) {
  return mode == TrackMode::Alpine ? Medals : FreerideMedals;
}

bool InterstitialEnabled() {
  return (InterstitialData & INTERSTITIALS_ENABLED) != 0;
}

bool InterstitialOfferCreated() {
  return (InterstitialData & NO_ADS_OFFER_CREATED) != 0;
}

// Clears the bit before setting it, so both values work and the other bits survive: 1 becomes 3
// with true, and 3 becomes 1 with false.
void SetInterstitialOfferCreated(bool created) {
  InterstitialData = (InterstitialData & ~NO_ADS_OFFER_CREATED) | (created ? NO_ADS_OFFER_CREATED : 0);
}

std::optional<CardData> FindCard(int cardId) {
  return Find(Cards, cardId, &CardData::id_card);
}

std::optional<CardData> FindCardOfSkier(int skierId) {
  return Find(Cards, skierId, [](const CardData& card) { return card.definition().id_skier; });
}

std::optional<SkillData> FindSkill(int skillId) {
  return Find(Skill, skillId, &SkillData::id_skill);
}

std::optional<SkillData> FindSkillOfFamily(const SkillKey& family) {
  return Find(Skill, family, [](const SkillData& skill) -> SkillKey { return skill.definition(); });
}

// The other values stay as they are until a later load overwrites them.
void Reset() {
  DataInitialized = false;
  Id = 0;
}

}  // namespace game::Profile
