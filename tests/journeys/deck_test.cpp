/*
 * Upgrades deck items through the upgrade dialog and compares the client's Profile with the player
 * stored on the local server. The skier and skill tests share one helper that pays for three
 * levels in turn with coins, an ad and gems. The other two disturb the updateItem request, by
 * holding its answer while the dialog is destroyed or by refusing it once. Server state is read
 * under the user id that StartAsPlayer returns, so that call comes first in each test.
 */
#include "game/core/profile/profile.h"
#include "journeys/support/journey.h"

namespace journeys {
namespace {

using namespace game;
using local_server::Fault;

// Each upgrade moves an item to the next id, so three upgrades of card 52 end at 55, and three of
// skill 1011 at 1014.
constexpr int STARTER = 52;
constexpr int FIRST_SKILL = 1011;

class Deck : public Journey {
 protected:
  /// Buys three levels of the item whose dialog is open: with coins, then short of them with gems and with an
  /// ad.
  static void UpgradeInEveryWay(Session& game, int user) {
    // Gives the upgrade time to finish, then requires client and server to agree on both
    // currencies, so a charge made on one side only shows up after the step that caused it.
    const auto settle = [&] {
      game.Wait(5);
      const auto account = ReadPlayer(game.Server(), user);
      EXPECT_EQ(std::pair(Profile::Money, Profile::Gems), std::pair(account.coins, account.gems));
    };
    game.Tap("UpgradeButton");
    game.Wait(1);
    game.Shot("upgrade_done");
    settle();

    // Only the server's copy changes here. The client has to load its profile again, or it would
    // still count the old coins and not find itself short.
    ChangePlayer(game.Server(), user, {.coins = 0});
    game.Await(Profile::LoadOnlineProfileDataAsync());
    game.Tap("UpgradeButton");
    game.Tap("Watch");
    game.Tap("SimulatedAd/Continue");
    settle();

    game.Tap("UpgradeButton");
    game.Tap("Answers/FirstButton");
    settle();
    // Both callers start with 100 gems, so a smaller balance shows that the last level was paid in
    // gems.
    EXPECT_LT(Profile::Gems, 100);
  }
};

TEST_F(Deck, ASkierIsUpgradedWithCoinsGemsAndAnAd) {
  Play([&](Session& game) {
    const int user = game.StartAsPlayer({.level = 4, .coins = 500, .gems = 100, .cards = {{STARTER, 60}}});
    game.Tap("DeckTab");
    game.Shot("deck");
    game.Tap("Skiers/Card#1");
    game.Shot("upgrade_skier");
    UpgradeInEveryWay(game, user);
    EXPECT_TRUE(ReadPlayer(game.Server(), user).cards.contains(STARTER + 3));
    game.Tap("UpgradeDialog/Close");
    game.ExpectNot("UpgradeDialog");
    EXPECT_TRUE(Profile::FindCard(STARTER + 3));
  });
}

TEST_F(Deck, ClosingTheDialogDuringAnUpgradeLosesNothing) {
  Play([&](Session& game) {
    const int user = game.StartAsPlayer({.level = 4, .coins = 500, .cards = {{STARTER, 60}}});
    game.Tap("DeckTab");
    game.Tap("Skiers/Card#1");
    game.Wait(5);
    game.patience = std::chrono::milliseconds(20);
    // The answer is held from before the tap until after the dialog is destroyed, so the upgrade
    // has to complete without the dialog that asked for it.
    game.Server().traffic().Spoil("updateItem", {.hold = true});
    game.Tap("UpgradeButton");
    game.Wait(0.5f);
    game.Expect("UpgradeDialog")->Destroy();
    game.Wait(0.5f);
    game.patience = std::chrono::seconds(5);
    game.Server().traffic().Release();
    game.WaitUntil([] { return Profile::FindCard(STARTER + 1).has_value(); }, "the upgraded card");
    game.Wait(3);
    EXPECT_TRUE(Profile::FindCard(STARTER + 1)->owned);
    EXPECT_EQ(Profile::Money, ReadPlayer(game.Server(), user).coins);
    // One level costs 50 of the 500 coins. A charge made twice would leave 400, and a lost one
    // 500.
    EXPECT_EQ(Profile::Money, 450);
    game.Tap("HomeTab");
    game.Expect("GoSkiButton");
  });
}

TEST_F(Deck, ASkillIsUpgradedWithCoinsGemsAndAnAd) {
  Play([&](Session& game) {
    const int user =
        game.StartAsPlayer({.level = 4, .coins = 500, .gems = 100, .skills = {{FIRST_SKILL, 60}}});
    game.Tap("DeckTab");
    game.Tap("SkillButton");
    game.Shot("deck_skills");
    game.Tap("Skills/SkillSlot#1");
    game.Shot("upgrade_skill");
    UpgradeInEveryWay(game, user);
    EXPECT_TRUE(ReadPlayer(game.Server(), user).skills.contains(FIRST_SKILL + 3));
  });
}

// The connection panel tells of the refusal, and its Retry asks for the same upgrade again.
TEST_F(Deck, ARefusedUpgradeCostsNothingAndIsAskedForAgainBehindTheConnectionPanel) {
  Play([&](Session& game) {
    const int user = game.StartAsPlayer({.coins = 500});
    game.AllowError("");
    game.Server().traffic().Spoil("updateItem", Fault::Error());
    game.Tap("DeckTab");
    game.Tap("Skiers/Card#1");
    game.Tap("UpgradeButton");
    game.Expect("ConnectionPanel/Retry");
    game.Wait(5);
    // The refused request has taken no coins, and the profile still has the card at its old id.
    // Only the Retry below may change either.
    EXPECT_EQ(ReadPlayer(game.Server(), user).coins, 500);
    EXPECT_TRUE(Profile::FindCard(STARTER));
    game.Tap("ConnectionPanel/Retry");
    game.Wait(5);
    const auto account = ReadPlayer(game.Server(), user);
    EXPECT_TRUE(account.cards.contains(STARTER + 1));
    EXPECT_EQ(Profile::Money, account.coins);
    EXPECT_LT(account.coins, 500);
  });
}

}  // namespace
}  // namespace journeys
