/*
 * Plays the game against a local server whose answers can be spoiled, held back or cancelled, and
 * checks what the shared client state shows afterwards. Most tests sign a player in, arrange a
 * fault for an operation by name, start one or more loads and then compare the static profile,
 * club or ranking data. Tasks are often started without being awaited at once, because the order
 * in which requests overlap is what is being tested. The last test covers the value that the logo
 * picker hands back.
 */
#include "game/core/profile/profile.h"

#include "game/clubs/club_data.h"
#include "game/clubs/pickers/logo_picker_dialog.h"
#include "game/collection/chests/cooldown_chest.h"
#include "game/race_screens/ranking/resort_info.h"
#include "game/race_screens/season/reward_statue.h"
#include "game/server/server_api.h"
#include "journeys/support/journey.h"

namespace journeys {
namespace {

using namespace game;
using local_server::Fault;
using enum CooldownChestStatus;

using ProfileMirror = Journey;

// Counts afresh from the client's card list on each call, so the result follows whatever the last
// load left there.
int OwnedCards() {
  return static_cast<int>(std::ranges::count_if(Profile::Cards, &CardData::owned));
}

// Puts the data into the envelope of a server reply: {"item": []} becomes {"data": {"item": []}}.
// The argument must already be valid JSON, as it is pasted in unescaped.
Fault Answer(const std::string& data) {
  return {.body = R"({"data": )" + data + "}"};
}

TEST_F(ProfileMirror, AFailedReloadKeepsWhatAnEmptyOneClears) {
  Play([&](Session& game) {
    game.StartAsPlayer({.coins = 777, .chests = {{.tier = 2}}, .beatenTasks = {{101, 2}}});
    // Reads the statics anew on each call and returns copies, so that one expression can be
    // compared before and after the loads. The first chest slot must exist, since it is
    // dereferenced.
    const auto mirror = [] {
      return std::tuple(Profile::Money, OwnedCards(), Profile::Medals, Profile::EquippedChests[0]->status);
    };
    ASSERT_EQ(mirror(), std::tuple(777, 5, 2, LOCKED_CHEST));

    game.ExpectError("Avalanche");
    auto& traffic = game.Server().traffic();
    for (const char* operation : {"user_profile", "item", "trackChallenge", "chests"}) {
      traffic.Spoil(operation, Fault::Error("Avalanche"));
    }
    // These loads run into the errors arranged above. Each one has to finish without throwing and
    // leave the earlier values in place.
    game.Await(Profile::LoadOnlineProfileDataAsync());
    game.Await(Profile::LoadCardsAndSkills());
    game.Await(Profile::LoadUserMedals());
    game.Await(Profile::LoadChests());
    EXPECT_EQ(mirror(), std::tuple(777, 5, 2, LOCKED_CHEST));

    traffic.Spoil("item", Answer(R"({"item": []})"));
    traffic.Spoil("trackChallenge", Answer(R"({"trackChallenge": []})"));
    traffic.Spoil("chests", Answer(R"({"chests": []})"));
    game.Await(Profile::LoadOnlineCardsDataAsync());
    game.Await(Profile::LoadUserMedals());
    game.Await(Profile::LoadChests());
    // An empty list is a valid answer, unlike an error, so cards, medals and chest go to nothing.
    // The coins stay at 777 because no empty profile was sent.
    EXPECT_EQ(mirror(), std::tuple(777, 0, 0, NO_CHEST));
  });
}

TEST_F(ProfileMirror, ASlotNeverDealsTheContentsOfAnEarlierChest) {
  Play([&](Session& game) {
    const int user = game.StartAsPlayer({.gems = 500, .chests = {{.tier = 2}}});
    // The reference is kept across the later reload, so the second half of the test works on the
    // same slot object that dealt the first chest.
    CooldownChest& slot = *Profile::EquippedChests[0];
    // The price is read while the chest is still locked, and the gem check below needs the value
    // from before the purchase.
    const int price = slot.gemsToOpen();
    ASSERT_GT(price, 0);
    ASSERT_TRUE(game.Await(slot.UnlockChestWithGemsInstantly()));
    EXPECT_EQ(Profile::Gems, 500 - price);

    // The proof of purchase outlasts a failed fetch.
    game.ExpectError("Avalanche");
    // The fault is used up by one request: the first fetch fails, and the second gets the real
    // answer without another payment.
    game.Server().traffic().Spoil("chests", Fault::Error("Avalanche"));
    EXPECT_FALSE(game.Await(slot.FetchReward()));
    EXPECT_TRUE(game.Await(slot.FetchReward()));
    slot.OpenChest();

    ChangePlayer(game.Server(), user, {.chests = {{.tier = 1}}});
    game.Await(Profile::LoadChests());
    game.Await(slot.UnlockChest());
    EXPECT_EQ(slot.status, PENDING_CHEST);
    ASSERT_TRUE(game.Await(slot.UnlockChestWithGems()));
    // This time the fetch for the new chest fails. The slot must then hold no rewards at all,
    // where those of the first chest would give the mix-up away.
    game.Server().traffic().Spoil("chests", Fault::Error("Avalanche"));
    EXPECT_FALSE(game.Await(slot.FetchReward()));
    EXPECT_TRUE(slot.rewards.empty());
  });
}

/// Awaits `read`, and notes whether it went on afterwards.
Task<> AwaitAndGoOn(Task<> read, bool* wentOn) {
  co_await read;
  *wentOn = true;
}

TEST_F(ProfileMirror, AChestLoadOvertakenByAnotherEndsQuietlyAndARestartEndsTheFlowThatWaits) {
  Play([&](Session& game) {
    const int user = game.StartAsPlayer({.chests = {{.tier = 2}}});
    ChangePlayer(game.Server(), user, {.chests = {{.tier = 1}, {.tier = 3}}});
    // Both loads are started before either is awaited, so the second overtakes the first while it
    // is still under way.
    const Task<> overtaken = Profile::LoadChests();
    const Task<> newer = Profile::LoadChests();
    EXPECT_NO_THROW(game.Await(overtaken)) << "its caller, an ad reward say, still gets what it waited for";
    game.Await(newer);
    EXPECT_NE(Profile::EquippedChests[1]->status, NO_CHEST);

    game.patience = std::chrono::milliseconds(100);
    auto& traffic = game.Server().traffic();
    traffic.Spoil("chests", {.hold = true});
    // Taken before the load starts, so that the wait below can tell this request from the earlier
    // ones.
    const int asked = traffic.Count("chests");
    const Task<> cut = Profile::LoadChests();
    bool wentOn = false;
    // The load and the flow that awaits it end differently: the load itself finishes quietly,
    // while the waiting coroutine ends with GenerationEnded and so does not reach the line that
    // sets the flag.
    const Task<> caller = AwaitAndGoOn(cut, &wentOn);
    game.WaitUntil([&] { return traffic.Count("chests") > asked; }, "the load to reach the server");
    game.RestartAfterAbsence();
    game.Server().traffic().Release();
    EXPECT_NO_THROW(cut.Result());
    EXPECT_THROW(caller.Result(), GenerationEnded);
    EXPECT_FALSE(wentOn);
  });
}

TEST_F(ProfileMirror, TheRanksAndSeasonRewardsThatScreensShareSayWhenARestartCancelsThemAndGoNoFurther) {
  Play([&](Session& game) {
    game.StartAsPlayer();
    std::vector<std::string> lines;
    // Collects the log lines for as long as the subscription lives, which covers the restart and
    // the release below.
    const Log::Subscription log([&](LogType, std::string_view line) { lines.emplace_back(line); });
    game.patience = std::chrono::milliseconds(100);
    // The ranks are held by the server, and the rewards wait for their turn behind them.
    auto& traffic = game.Server().traffic();
    traffic.Spoil("ranking", {.hold = true});
    const int asked = traffic.Count("ranking");
    bool wentOn = false;
    // Both readers share one flag, so a single one that went on after the restart would be enough
    // to fail the test.
    const std::vector<Task<>> readers{AwaitAndGoOn(ResortInfo::FetchResortInfo(1), &wentOn),
                                      AwaitAndGoOn(RewardStatue::UpdateRewardData(true), &wentOn)};
    game.WaitUntil([&] { return traffic.Count("ranking") > asked; }, "the ranks to reach the server");
    game.RestartAfterAbsence();
    traffic.Release();
    EXPECT_THAT(lines, testing::IsSupersetOf({
                           "FetchResortInfo is canceled due to canceled server request.",
                           "RewardStatue.UpdateRewardData is canceled due to canceled server request.",
                       }));
    for (const Task<>& reader : readers) EXPECT_THROW(reader.Result(), GenerationEnded);
    EXPECT_FALSE(wentOn);
  });
}

TEST_F(ProfileMirror, ClubReadersShareAQueryAndEndWhenItIsCancelled) {
  Play([&](Session& game) {
    game.StartAsPlayer();
    auto& traffic = game.Server().traffic();
    // Without ALWAYS the prepared answer would not serve the repeated queries that this test
    // counts.
    traffic.Spoil("club", Answer(R"({"club": [{"id_club": 7, "name": "Carvers"}]})"), traffic.ALWAYS);
    const int before = traffic.Count("club");
    const auto queries = [&] { return traffic.Count("club") - before; };

    // Left running on purpose: the next call asks for the same club meanwhile, and both get their
    // answer from one query.
    const auto first = ClubData::GetClubById(7);
    EXPECT_EQ(game.Await(ClubData::GetClubById(7)).value().name, "Carvers");
    EXPECT_EQ(game.Await(first).value().name, "Carvers");
    // Five seconds short of the lifetime the stored club still serves, so the count stays at 1.
    // The further wait of 5 reaches the lifetime, the next read makes query 2, and the read after
    // the flush makes query 3.
    game.Wait(ClubData::DATA_LIFETIME - 5);
    game.Await(ClubData::GetClubById(7));
    EXPECT_EQ(queries(), 1);

    game.Wait(5);
    const auto stale = ClubData::GetClubById(7);
    game.Await(ClubData::FlushCache(true, false, true));
    EXPECT_TRUE(stale.IsDone()) << "a flush waits for the running query";
    game.Await(ClubData::GetClubById(7));
    EXPECT_EQ(queries(), 3);

    game.Await(ClubData::FlushCache(false, false, false));
    const std::vector<Task<>> readers{ClubData::GetClubById(7), ClubData::GetClubById(7),
                                      ClubData::GetClubId()};
    ServerApi::Reset();
    // Each waiting reader has to learn of the cancellation, including the two that asked for the
    // same club. The count stays at 3.
    for (const Task<>& reader : readers) EXPECT_THROW(game.Await(reader), RequestCanceledException);
    EXPECT_EQ(queries(), 3);
  });
}

TEST_F(Journey, TheLogoPickerGivesTheChoiceThatItIsClosedWith) {
  Play([&](Session& game) {
    game.StartAsPlayer();
    const auto untouched = LogoPickerDialog::Show(2);
    game.Expect("Logo1");
    EXPECT_FALSE(game.Sees("Logo0"));
    game.Tap("LogoPickerDialog/Close");
    // Closing without a choice gives back the logo that the dialog was opened with.
    EXPECT_EQ(game.Await(untouched), 2);

    const auto changed = LogoPickerDialog::Show(2);
    game.Tap("Logo5");
    game.Shot("logo_picker");
    game.Tap("Done");
    EXPECT_EQ(game.Await(changed), 5);
  });
}

}  // namespace
}  // namespace journeys
