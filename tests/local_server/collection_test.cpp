/*
 * Checks the requests by which a player upgrades cards and skills, opens chests and pays with
 * coins, gems or ads. A test arranges an account, sends a request text through Ask, and compares
 * the reply and the account's State() with what it expects. Waits pass when a test adds seconds to
 * now, and requests go out for the account that player holds, so swapping player acts as another
 * account. Later steps build on what earlier ones left in the account, so their order matters.
 */
#include "local_server/features/chests.h"
#include "local_server/server_fixture.h"

namespace local_server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

constexpr int STARTER = 52;
constexpr int ROCKET_START = 1011;
constexpr int SLALOM_GATE_RUSH = 2021;

class CollectionTest : public ServerTest {
 protected:
  /// Upgrades, and returns whether the server agreed.
  bool Upgrade(const std::string& arguments) {
    return Ask("updateItem(" + arguments + ")", "result")["result"];
  }

  Json StartAd(const std::string& purpose) {
    return Ask(R"(videoAds(action: "start", )" + purpose + ")", "hash")["hash"];
  }

  Json EndAd(const std::string& purpose, const Json& hash) {
    return Ask(fmt::format(R"(videoAds(action: "end", {}, hash: {}))", purpose, hash.dump()),
               "result")["result"];
  }

  Json ChestAction(const char* action, int id) {
    return Ask(fmt::format(R"(chests(action: "{}", id_chests: {}))", action, id), "reward id_item amount");
  }

  Json Buy(const char* action, int id) {
    return Ask(fmt::format(R"(action_buy(action: "{}", id_chests: {}))", action, id), "spendedGems hash");
  }

  Json FirstRow(const std::string& section, const Json& values) {
    Json row;
    server.Transact([&](Context& context) { row = *context.world.FindRow(section, values); });
    return row;
  }
};

TEST_F(CollectionTest, ANewPlayerCanAffordTheTutorialsUpgradeOnce) {
  const PlayerState before = State();
  // The price and the experience come from the server's own table, so the test follows the data
  // when they change.
  const Json row = FirstRow("definition_cards_new", {{"id_card", STARTER}});
  EXPECT_TRUE(Upgrade("id_card: 52"));
  EXPECT_THAT(State().cards, Contains(Pair(53, 0)));
  EXPECT_EQ(before.coins - State().coins, row["upgrade_cost"]);
  EXPECT_EQ(State().experience, row["experience"]);

  EXPECT_FALSE(Upgrade("id_card: 53")) << "no copies";
  // Coins and copies of 53 are plentiful now, which leaves the absence of 52 as the reason for the
  // refusal.
  Arrange({.coins = 99'999, .cards = {{53, 99}}});
  EXPECT_FALSE(Upgrade("id_card: 52")) << "a repeated request";
  Arrange({.cards = {{61, 9'999'999}}});
  EXPECT_FALSE(Upgrade("id_card: 61")) << "the last level";
  EXPECT_EQ(State().coins, 99'999);
}

TEST_F(CollectionTest, GemsMakeUpForMissingCoinsOnlyWhenAsked) {
  // 35 of the 40 coins are missing, which at 15 a gem rounds down to 2 gems.
  const std::string skill = R"(type_item: "skill", id_item: 1011)";
  // 1 gem is short of the 2 needed.
  Arrange({.coins = 5, .gems = 1, .skills = {{ROCKET_START, 3}}});
  EXPECT_FALSE(Upgrade(skill + R"(, transaction: "MoneyForGem")"));
  // Arrange leaves the fields it is not given as they were: the 5 coins and 3 copies remain, and 3
  // gems would now cover the gap.
  Arrange({.gems = 3});
  EXPECT_FALSE(Upgrade(skill + R"(, transaction: "")"));
  EXPECT_EQ(State().coins, 5);
  EXPECT_TRUE(Upgrade(skill + R"(, transaction: "MoneyForGem")"));
  // 3 gems less 2 leave 1. The upgrade uses 2 of the 3 copies, so the next level starts with 1.
  EXPECT_EQ(std::pair(State().coins, State().gems), std::pair(0, 1));
  EXPECT_THAT(State().skills, ElementsAre(Pair(ROCKET_START + 1, 1)));
}

TEST_F(CollectionTest, AnAdsHashPaysOnceAndOnlyForItsPlayerAndItem) {
  const std::string starter = R"(destination: "Cards", id_item: 52)";
  Arrange({.coins = 0, .cards = {{STARTER, 50}, {502, 50}}});
  const Json hash = StartAd(starter);
  for (const Json& wrong : {Json(""), Json("error"), Json()}) EXPECT_EQ(EndAd(starter, wrong), false);
  // Card 502 has 50 copies too, so the refusal is due to the hash, which was given for 52.
  EXPECT_EQ(EndAd(R"(destination: "Cards", id_item: 502)", hash), false);
  const int owner = std::exchange(player, CreatePlayer(server, "other"));
  EXPECT_EQ(EndAd(starter, hash), false);
  player = owner;
  // The refusals before did not use the hash up. It pays here, and 50 copies less 2 leave 48.
  EXPECT_EQ(EndAd(starter, hash), true);
  EXPECT_THAT(State().cards, Contains(Pair(53, 48)));

  // Card 52 comes back with enough copies, so that the spent hash is what stands in the way.
  Arrange({.cards = {{STARTER, 50}}});
  EXPECT_EQ(EndAd(starter, hash), false);
  Arrange({.cards = {{57, 500}}});
  const std::string dear = R"(destination: "Cards", id_item: 57)";
  EXPECT_EQ(EndAd(dear, StartAd(dear)), false) << "worth more than an ad";
}

TEST_F(CollectionTest, ASkillGoesOnlyIntoASlotThatItsSkierHas) {
  const auto equip = [&](int skill, int slot) -> bool {
    return Ask(
        fmt::format(R"(updateUserProfile(action: "add", id_card: 52, id_skill: {}, slot: {}))", skill, slot),
        "result")["result"];
  };
  EXPECT_FALSE(equip(ROCKET_START, 0));
  // Owning both skills removes the reason for the first refusal; the next two depend on the skill
  // and the slot.
  Arrange({.skills = {{ROCKET_START, 1}, {SLALOM_GATE_RUSH, 1}}});
  EXPECT_FALSE(equip(SLALOM_GATE_RUSH, 0));
  EXPECT_FALSE(equip(ROCKET_START, 1));
  EXPECT_TRUE(equip(ROCKET_START, 0));
}

TEST_F(CollectionTest, EveryChestMatchesItsPreview) {
  for (int level = 1; level <= 10; ++level) {
    Arrange({.level = level});
    for (const int tier : {1, 2, 3, 100}) {
      const Json preview = FirstRow("definition_lootbox_reward", {{"id_rarity", tier}, {"rank", level}});
      std::map<std::string, int> found;
      server.Transact(player, [&](Account& account) {
        for (const Reward& reward : RollLoot(account, tier)) {
          EXPECT_GT(reward.amount, 0);
          const Item* item = account.world.FindItem(reward.reward, reward.id_item);
          // Items are summed under their tier, such as t2, and other rewards under their own name,
          // such as gems or money, to match the preview's columns.
          found[item ? fmt::format("t{}", item->tier) : Json(reward.reward).get<std::string>()] +=
              reward.amount;
          if (item) EXPECT_THAT(item->resort, testing::AnyOf(1, 5));
        }
      });
      // A column of which nothing was found reads as 0 here, because operator[] adds a missing
      // key.
      for (const char* column : {"t1", "t2", "t3", "t4", "gems"})
        EXPECT_EQ(found[column], preview[column]) << preview;
      // Coins may stray by 5 percent and 1 more: a preview of 200 allows 189 to 211.
      EXPECT_NEAR(found["money"], preview["money"], preview["money"].get<double>() * 0.05 + 1);
    }
  }
}

TEST_F(CollectionTest, ChestsUnlockOneAtATimeAndAreCreditedOnce) {
  Arrange({.coins = 0, .chests = {{1}, {1}}});
  ChestAction("unlock", 1);
  ChestAction("unlock", 2);
  now += 299;
  // The wait is 300 seconds. A repeated unlock must not restart it, so 1 second is left, and chest
  // 2 is still locked, as its unlock came while chest 1 was under way.
  ChestAction("unlock", 1);
  EXPECT_THAT(State().chests, ElementsAre(ArrangedChest{1, 1}, ArrangedChest{1}));
  EXPECT_EQ(ChestAction("take", 1), Json::array());

  now += 1;
  const int owner = std::exchange(player, CreatePlayer(server, "thief"));
  EXPECT_EQ(ChestAction("take", 1), Json::array());
  player = owner;
  const Json contents = ChestAction("take", 1);
  // A repeated take returns the same contents, and the coins are still those of one payment.
  EXPECT_EQ(ChestAction("take", 1), contents);
  EXPECT_EQ(State().coins, contents.at(0).at("amount"));

  // The new chest fills slot 1, which the taken one freed; the other keeps slot 2.
  Arrange({.chests = {{3}}});
  EXPECT_EQ(Ask(R"(chests(request: "all"))", "slot tier datetime"),
            R"([{"slot": 1, "tier": 3, "datetime": null}, {"slot": 2, "tier": 1, "datetime": null}])"_json);
}

TEST_F(CollectionTest, GemsSpeedAChestUpOrOpenItAndARefusalNamesNoPrice) {
  // Skipping 151 seconds costs 2 gems and so does opening a chest of tier 1, so 1 gem buys
  // neither.
  Arrange({.gems = 1, .chests = {{1, 151}, {1}}});
  EXPECT_EQ(Buy("ChestsSpeedUp", 1), Json::object());
  EXPECT_EQ(Buy("ChestsInstantOpen", 2), Json::object());

  Arrange({.gems = 5});
  EXPECT_EQ(Buy("ChestsSpeedUp", 1), Json({{"spendedGems", 2}}));
  const Json opened = Buy("ChestsInstantOpen", 2);
  EXPECT_EQ(Buy("ChestsInstantOpen", 2), opened);
  EXPECT_FALSE(Contents(opened.at("hash")).empty());
  // 5 gems less 2 and 2 leave 1: the repeated opening was not charged.
  EXPECT_EQ(State().gems, 1);
  EXPECT_THAT(State().chests, ElementsAre(ArrangedChest{1, 0}));
}

TEST_F(CollectionTest, FourChestsOpenAtADiscountAndAShopChestAtItsPrice) {
  // Opened one by one the four would cost 4 x 2 = 8 gems; together they cost 6, so 5 are refused.
  Arrange({.gems = 5, .chests = {{1}, {1}, {1}, {1}}});
  EXPECT_EQ(Buy("SpeedUpAllChests", 0), Json::object());
  Arrange({.gems = 6});
  // Three semicolons separate the hashes of four chests.
  EXPECT_EQ(std::ranges::count(Buy("SpeedUpAllChests", 0).at("hash").get<std::string>(), ';'), 3);
  EXPECT_TRUE(State().chests.empty());

  const auto buy = [&](int tier) {
    return Ask(fmt::format(R"(chests(action: "premium_take", id_rarity: {}))", tier), "amount");
  };
  EXPECT_TRUE(buy(1).empty());
  Arrange({.gems = 15});
  // The refused purchase takes nothing, as the same 15 gems then pay for tier 1.
  EXPECT_TRUE(buy(100).empty());
  EXPECT_FALSE(buy(1).empty());
  EXPECT_EQ(State().gems, 0);
}

TEST_F(CollectionTest, AdsShortenAChestsWaitWithinTheirLimits) {
  const std::string chest = "id_chests: 1";
  Arrange({.chests = {{2, 5000}}});
  // An ad takes 900 seconds off, from 5000 to 4100, and the next has to wait 60.
  EXPECT_EQ(EndAd(chest, StartAd(chest)), 1);
  EXPECT_EQ(Ask("chests(id_chests: 1)", "datetime ads_next_speedUp"),
            R"([{"datetime": 4100, "ads_next_speedUp": 60}])"_json);
  EXPECT_EQ(EndAd(chest, StartAd(chest)), 0);
  now += 60;
  EXPECT_EQ(EndAd(chest, StartAd(chest)), 1);
  // The minute has passed again, so this refusal comes from the limit of two ads for this chest,
  // after which its status is -1.
  now += 60;
  EXPECT_EQ(EndAd(chest, StartAd(chest)), 0);
  EXPECT_EQ(Ask("chests(id_chests: 1)", "ads_status")[0]["ads_status"], -1);
}

TEST_F(CollectionTest, AChestNamesCardsAtTheirCurrentLevelAndOnlyToItsOwner) {
  std::string hash;
  server.Transact(player,
                  [&](Account& account) { hash = GrantChest(account, {{RewardType::Cards, STARTER, 3}}); });
  // The chest was granted with card 52. The upgrade moves the player on to 53, and the contents
  // follow.
  Upgrade("id_card: 52");
  EXPECT_EQ(Contents(hash), R"([{"reward": "cards", "id_item": 53, "amount": 3}])"_json);
  player = CreatePlayer(server, "other");
  EXPECT_EQ(Contents(hash), Json::array());
}

}  // namespace
}  // namespace local_server
