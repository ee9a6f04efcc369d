/*
 * Plays a content server from a temporary folder and follows bundles and pictures from download to
 * use. Publish writes zip archives with their digests where the local server finds them, Traffic
 * spoils chosen answers, and the tests then look at the stored files, the mounted assets and the
 * requests made. An observer records the byte range of each request for "peak", which tells a
 * fresh download from a resumed one. The bundle manager keeps its state outside the fixture, so it
 * is reset after each test.
 */
#include <zip.h>

#include "engine/io/file.h"
#include "engine/io/zip_source.h"
#include "game/content/asset_bundle_manager.h"
#include "game/content/bundle_cache.h"
#include "game/content/content_downloader.h"
#include "support/online_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace Manager = AssetBundleManager;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

using Files = std::map<std::string, std::string>;

class Content : public OnlineTest {
 protected:
  Content() : OnlineTest(/*ownContent=*/true) {
    // "Android" is the manifest bundle: it says that "peak" needs "trees", so loading the first
    // has to bring in the second.
    Publish("Android",
            {{"manifest.json", R"({"bundles": {"peak": {"dependencies": ["trees"]}, "trees": {}}})"}});
    Publish("trees", {{"trees.txt", "larch"}});
    PublishPeak("Summit");
    Traffic().Observe([this](const local_server::Exchange& exchange) {
      // at() throws without the header, so each request for "peak" has to name a range, even one
      // that starts at 0.
      if (exchange.subjects.front() == "peak") peakRanges.push_back(exchange.headers.at("Range"));
    });
  }

  ~Content() override { Manager::Reset(); }

  std::string Zip(const Files& files) const {
    const fs::path file = folder / "scratch.zip";
    fs::create_directories(folder);
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [path, bytes] : files) {
      // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so the
      // files must stay alive until then.
      zip_file_add(archive, path.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(archive);
    return File::Read(file);
  }

  std::string Publish(const std::string& name, const Files& files) const {
    const std::string bytes = Zip(files);
    File::Write(folder / "content/bundles" / name, bytes);
    // The digest is made from the very bytes that were written. A download is compared with it, so
    // the two files have to change together.
    File::Write(folder / "content/bundles" / (name + ".hash"), Md5Hex(bytes));
    return bytes;
  }

  void PublishPeak(const std::string& childName) {
    // The noise keeps the archive long enough for the tests that cut it at 100 bytes or alter it
    // at 500.
    peak = Publish(
        "peak", {{"templates/Tracks/Peak.yaml", "/" + childName + ": {}"}, {"noise", RandomToken(50'000)}});
  }

  // Starts the manager anew while the files on disk stay, as when the game is closed and opened
  // again.
  void Relaunch() {
    Manager::Reset();
    Await(Manager::Init());
  }

  // Both parts matter: the right bytes without their recorded digest would not count as verified.
  bool HasCurrentPeak() const {
    return BundleCache::GetHash("peak") == Md5Hex(peak) && File::Read(BundleCache::PathOf("peak")) == peak;
  }

  std::string peak;
  /// The ranges that were asked of the bundle "peak".
  std::vector<std::string> peakRanges;
};

TEST_F(Content, LoadsATemplateWithItsDependenciesAndUnloadsBoth) {
  EXPECT_TRUE(Instantiate(Await(Manager::LoadPrefab("peak", "Peak")))->Find("Summit"));
  EXPECT_EQ(Assets::Read("trees.txt"), "larch");

  EXPECT_FALSE(Await(Manager::LoadPrefab("peak", "Valley")));
  EXPECT_THAT(TakeErrors(), ElementsAre("Bundle peak does not contain prefab Valley"));

  Manager::UnloadBundle("peak", true);
  // trees.txt came from the dependency, so unloading "peak" has to take "trees" with it.
  EXPECT_FALSE(Assets::Exists("trees.txt") || Assets::Exists("noise"));
}

TEST_F(Content, ConcurrentCallsShareOneFetchAndACachedBundleNeedsNone) {
  const auto progress = std::make_shared<MyProgress>();
  Await(WhenAll({Manager::Init(), Manager::Init()}));
  // Not awaited here, so the two GetBundle calls below meet a download that is still under way.
  const Task<> download = Manager::DownloadBundle("peak", progress);
  const auto first = Manager::GetBundle("peak");
  const auto second = Manager::GetBundle("peak");
  EXPECT_EQ(Await(first), Await(second));
  EXPECT_EQ(progress->progress, 1);
  EXPECT_EQ(Traffic().Count("bundleinfo.php"), 1);

  Relaunch();
  // The task is finished without being awaited, so the stored bundle is used as it is. The single
  // range covers both launches.
  EXPECT_TRUE(Manager::DownloadBundle("peak").IsDone());
  EXPECT_THAT(peakRanges, SizeIs(1));
}

TEST_F(Content, ADownloadCutHalfWayResumesFromItsPartialFile) {
  Traffic().Spoil("peak", {.truncateAt = peak.size() / 2});
  Await(Manager::DownloadBundle("peak"));
  // The second request starts at the length of the part already stored, so the first half is not
  // sent twice.
  EXPECT_THAT(peakRanges, ElementsAre("bytes=0-", fmt::format("bytes={}-", peak.size() / 2)));
  EXPECT_TRUE(HasCurrentPeak());
}

TEST_F(Content, RecoversFromAnyPartialFile) {
  // Bytes that are no beginning of the bundle, more bytes than it has, and exactly all of them,
  // where nothing is left to ask for.
  for (const std::string& partial : {std::string("from an older version"), peak + "too long", peak}) {
    BundleCache::SaveAssetBundle("peak", partial);
    Await(Manager::DownloadBundle("peak"));
    EXPECT_TRUE(HasCurrentPeak());
  }
}

TEST_F(Content, StartsAgainWhenTheServerIgnoresTheRange) {
  BundleCache::SaveAssetBundle("peak", peak.substr(0, 100));
  // The whole bundle comes back although the request was for byte 100 onwards. Adding it to the
  // stored 100 bytes would spoil the file, so it has to replace them, and without a second
  // request.
  Traffic().Spoil("peak", {.body = peak});
  Await(Manager::DownloadBundle("peak"));
  EXPECT_THAT(peakRanges, ElementsAre("bytes=100-"));
  EXPECT_TRUE(HasCurrentPeak());
}

TEST_F(Content, ABundleCorruptedOnTheWayOrOnDiskIsFetchedAgain) {
  Traffic().Spoil("peak", {.body = "rubbish"});
  Await(Manager::DownloadBundle("peak"));
  // The second request starts at 0 again and not after the seven bad bytes, so these were thrown
  // away.
  EXPECT_THAT(peakRanges, ElementsAre("bytes=0-", "bytes=0-"));

  // Four bytes are exchanged for four others. The length stays the same, and only the digest can
  // show the damage.
  File::Write(BundleCache::PathOf("peak"), std::string(peak).replace(500, 4, "rust"));
  EXPECT_TRUE(Await(Manager::GetBundle("peak")));
  EXPECT_TRUE(HasCurrentPeak());
}

TEST_F(Content, AChangedBundleIsReplacedAndNeverPassesAsVerifiedMeanwhile) {
  Await(Manager::DownloadBundleAndDependencies("peak"));
  PublishPeak("NewSummit");
  // The manager learns about the new digest from the index, which it reads again here.
  Relaunch();
  EXPECT_TRUE(Manager::BundleNeedsUpdate("peak"));
  EXPECT_FALSE(Manager::BundleNeedsUpdate("trees"));

  // Four cut answers in a row use up the attempts made without the player, and the connection
  // panel appears.
  Traffic().Spoil("peak", {.truncateAt = 100}, 4);
  const Task<Template> track = Manager::LoadPrefab("peak", "Peak");
  ASSERT_TRUE(RunUntil(ConnectionPanels));
  EXPECT_THAT(peakRanges, SizeIs(1 + 4));
  // While the new bundle is incomplete no digest is on record, so neither the old file nor the
  // partial one passes as current.
  EXPECT_FALSE(BundleCache::GetHash("peak"));

  PressRetry();
  // The task from before the panel is the one that finishes, so its caller never sees the
  // interruption.
  EXPECT_TRUE(Instantiate(Await(track))->Find("NewSummit"));
  EXPECT_EQ(ConnectionPanels(), 0);
}

TEST_F(Content, AMountedBundleIsReadAsItWasWhenItsFileIsReplacedOrRemoved) {
  Await(Manager::DownloadBundle("trees"));
  ASSERT_TRUE(Await(Manager::GetBundle("trees")));
  File::Write(BundleCache::PathOf("trees"), Zip({{"trees.txt", "spruce"}}));
  // What is mounted does not depend on the file any more: neither the new content nor the removal
  // below shows through.
  EXPECT_EQ(Assets::Read("trees.txt"), "larch");
  fs::remove(BundleCache::PathOf("trees"));
  EXPECT_EQ(Assets::Read("trees.txt"), "larch");

  EXPECT_FALSE(ZipSource::OpenFile(folder / "missing.zip"));
  File::Write(folder / "rubbish.zip", "rubbish");
  EXPECT_FALSE(ZipSource::OpenFile(folder / "rubbish.zip"));
}

TEST_F(Content, AFailedIndexOrManifestIsFetchedAgainWhenNeeded) {
  Traffic().Spoil("bundleinfo.php", {.status = 503});
  Await(Manager::Init());
  // A failed index is only reported, and Init still ends normally.
  EXPECT_THAT(TakeErrors(), ElementsAre("Getting bundleinfo.php returned 503: HTTP 503"));

  for (const Fault& fault : {Fault{.status = 404}, Fault{.body = "no archive"}}) {
    Traffic().Spoil("Android", fault);
    // Without the manifest the dependencies are unknown, so this call throws instead of going on
    // with part of them.
    EXPECT_THROW(Await(Manager::DownloadBundleAndDependencies("peak")), std::runtime_error);
  }
  // Works without another Init, so both the index and the manifest are fetched when they turn out
  // to be missing.
  Await(Manager::DownloadBundleAndDependencies("peak"));
  EXPECT_TRUE(HasCurrentPeak());
}

TEST_F(Content, NoNameOrEntryLeadsOutsideItsFolder) {
  for (const char* name : {"", ".", "..", "../device_id", "/etc/hosts", "a\\b"}) {
    EXPECT_THROW(Await(Manager::GetBundle(name)), std::invalid_argument) << name;
  }
  // One entry that climbs out of the archive's folder is enough to refuse the whole archive.
  EXPECT_FALSE(ZipSource::Open(Zip({{"art/../../escape", "x"}})));
  for (const char* path : {"", "offers/", "offers/..", "../bundles/peak"}) {
    EXPECT_FALSE(Await(ContentDownloader::GetTextureAsSprite(path))) << path;
  }
  EXPECT_THAT(TakeErrors(), SizeIs(4));
  // The names are turned down before any request is made.
  EXPECT_EQ(Traffic().Count(), 0);
}

TEST_F(Content, APictureIsFetchedOnceUnlessItsStoredCopyIsDamaged) {
  const std::string picture = Assets::Read("art/icons/check.png");
  const std::string otherPicture = Assets::Read("art/flags/FRA.png");
  const fs::path stored = Device::PersistentDataPath() / "Pictures";
  File::Write(folder / "content/pictures/offers/new year.png", picture);
  File::Write(folder / "content/pictures/other/new year.png", otherPicture);
  File::Write(stored / "offers/new year.png", "damaged");
  File::Write(stored / "kept.png", picture);

  const Sprite offer = Await(ContentDownloader::GetTextureAsSprite("offers/new year.png"));
  EXPECT_EQ(File::Read(stored / "offers/new year.png"), picture);
  // A picture of the same name in another folder is another picture.
  const Sprite other = Await(ContentDownloader::GetTextureAsSprite("other/new year.png"));
  EXPECT_EQ(File::Read(stored / "other/new year.png"), otherPicture);
  EXPECT_TRUE(offer && other && offer != other);
  EXPECT_EQ(Await(ContentDownloader::GetTextureAsSprite("offers/new year.png")), offer);
  EXPECT_TRUE(Await(ContentDownloader::GetTextureAsSprite("kept.png")));
  // The damaged offer and the other picture took one request each. The second call for the offer
  // and the stored kept.png took none.
  EXPECT_EQ(Traffic().Count(), 2);

  EXPECT_FALSE(Await(ContentDownloader::GetTextureAsSprite("missing.png")));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("DownloadTextureFromUrl returned null. HTTP 404 URL: ")));
  // A failed download must leave no file behind, or it would pass for a stored picture later.
  EXPECT_FALSE(fs::exists(stored / "missing.png"));
}

}  // namespace
}  // namespace game
