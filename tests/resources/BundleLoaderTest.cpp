/*
 * Checks how bundles get from a server to the bundle folder, and how the record of their versions
 * decides what is fetched again. The fixture packs five small bundles and serves them over
 * loopback. Tests then publish new builds, break answers or damage files, run a loader and compare
 * the server's request log, the record and the loaded text. The order matters in many of them,
 * since a later load depends on what an earlier one left on disk.
 */
#include "resources/ResourcesTest.h"

#include "core/bootstrap/BootstrapContext.h"
#include "platform/storage/Files.h"
#include "resources/bundles/BundleLoaderServices.h"
#include "resources/bundles/BundleVersions.h"
#include "resources/bundles/LocalBundleExtractor.h"
#include "resources/packs/ResourcePackManager.h"
#include <thread>

namespace Taleon {
namespace {

const QStringList BUNDLES = {"a", "b", "c", "d", "e"};

// One object plays both roles and keeps what it was sent in order. Error messages and point values
// are dropped, so the tests compare only types, bundle names and point names.
struct Monitoring : IBundleMetrics, IManifestConfig {
    QString ManifestRandomParam() const override { return "42"; }
    void SendError(const QString& type, const QString&, const OrderedMap<QString, QString>& fields) override {
        Sent << type + ' ' + fields.Get("bundle");
    }
    void SendPoint(const QString& name, int) override { Sent << name; }

    QStringList Sent;
};

class BundleLoading : public ResourcesTest {
protected:
    BundleLoading() {
        for (const QString& name : BUNDLES) {
            Server.Write("bundles/" + name + "/note.txt", "first");
        }
        // A constructor cannot use ASSERT, which returns from the function, so a failed packing is
        // only noted here.
        EXPECT_EQ(Server.Pack(), "");
    }

    // Changes the content and so the published hash, which no longer matches the recorded one. The
    // other bundles keep theirs.
    void PublishSecondBuildOf(const QString& name) {
        Server.Write("bundles/" + name + "/note.txt", "second");
        ASSERT_EQ(Server.Pack(), "");
    }

    // Clears the log before loading, then cuts each request down to its bundle:
    // "/bundles/c_12ab.bundle" becomes "c". The names are sorted because parallel downloads arrive
    // in no fixed order. Repeated tries stay in the list as repeated names.
    QStringList DownloadsOf(const Ref<BundleLoader>& loader) {
        Server.TakeRequests();
        Await(loader->Load());
        QStringList names = Server.TakeRequests(".bundle").replaceInStrings(QRegularExpression("^/bundles/|_.*"), "");
        names.sort();
        return names;
    }

    QString Note(const QString& bundle) { return Load<TextAsset>("note@" + bundle)->Text(); }
};

TEST_F(BundleLoading, DownloadsThreeAtATimeAndThenOnlyWhatChanged) {
    // Slows each answer down so that downloads overlap. With instant answers one could end before
    // the next began, and the limit of three would not show.
    Server.SetFault([](const QString&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return AssetServer::SERVE;
    });
    const auto first = NewBundleLoader(BUNDLES);
    EXPECT_EQ(DownloadsOf(first), BUNDLES);
    EXPECT_EQ(Server.MostAtOnce(), 3);
    // The bundles differ only in a name of one letter, so the size of one times five stands for
    // the bytes of all.
    EXPECT_EQ(first->GetCurrentProgress(), 5 * QFileInfo(BundlesDir() + "/a.bundle").size());
    Server.SetFault({});
    EXPECT_EQ(DownloadsOf(NewBundleLoader(BUNDLES)), QStringList());

    PublishSecondBuildOf("c");
    // With the hash ignored, the older build on disk is good enough. The next loader compares
    // hashes and fetches just the changed bundle.
    EXPECT_EQ(DownloadsOf(NewBundleLoader(BUNDLES)->IgnoreHash(true)), QStringList());
    EXPECT_EQ(DownloadsOf(NewBundleLoader(BUNDLES)), QStringList{"c"});
    EXPECT_EQ(Note("c"), "second");

    QFile::remove(BundlesDir() + "/d.bundle");
    // Ignoring the hash does not excuse a missing file.
    EXPECT_EQ(DownloadsOf(NewBundleLoader(BUNDLES)->IgnoreHash(true)), QStringList{"d"});
    // Everything on disk is current by now, so these two downloads come from ignoring the cache,
    // less the three excluded names.
    EXPECT_EQ(DownloadsOf(NewBundleLoader()->All()->IgnoreCache(true)->ExcludeBundles({"a", "b", "c"})),
              QStringList({"d", "e"}));
}

TEST_F(BundleLoading, RewritesTheRecordOnlyWhenItChanges) {
    // Takes both times, so that a rewrite with the same bytes would show as well.
    const auto written = [] {
        const QFileInfo file(BundleVersions::GetPath());
        return std::pair(file.fileTime(QFile::FileModificationTime), file.fileTime(QFile::FileMetadataChangeTime));
    };
    EXPECT_EQ(DownloadsOf(NewBundleLoader(BUNDLES)), BUNDLES);
    const auto first = written();
    // Lets the clock move on far enough for a rewrite to get a different time.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(DownloadsOf(NewBundleLoader(BUNDLES)), QStringList());
    EXPECT_EQ(written(), first);

    PublishSecondBuildOf("c");
    EXPECT_EQ(DownloadsOf(NewBundleLoader(BUNDLES)), QStringList{"c"});
    EXPECT_NE(written(), first);
    EXPECT_EQ(DownloadsOf(NewBundleLoader(BUNDLES)), QStringList());
}

TEST_F(BundleLoading, TurnsToTheMirrorAfterTwoTriesAndGivesUpAfterSix) {
    const auto monitoring = New<Monitoring>();
    Container->RegisterSingleton<IBundleMetrics>([monitoring] { return monitoring; });
    Container->RegisterSingleton<IManifestConfig>([monitoring] { return monitoring; });
    QList<bool> retrying;
    const auto loader = NewBundleLoader({"a"});
    // The main address fails each time and the mirror works, so each file needs three tries: two
    // at the main address and one at the mirror.
    loader->BundlesUrl(Server.Url("/dead"))->MirrorUrl(Server.Url("/bundles"))->OnRetry([&](bool value) {
        retrying << value;
    });
    Await(loader->Load());
    // The expression shortens the requests: "/dead/assetBundlesVersions.xml?r=42" becomes
    // "/dead/ass?r=42", and the hash and ending of a bundle are cut off. The versions file comes
    // first because it gives the hash for the bundle's name.
    EXPECT_EQ(
        Server.TakeRequests().replaceInStrings(QRegularExpression("_.*|etBundlesVersions.xml"), ""),
        QStringList({"/dead/ass?r=42", "/dead/ass?r=42", "/bundles/ass?r=42", "/dead/a", "/dead/a", "/bundles/a"}));
    // Each failed try gives true and the success after it false, once for the versions file and
    // once for the bundle.
    EXPECT_EQ(retrying, QList<bool>({true, true, false, true, true, false}));
    EXPECT_EQ(Note("a"), "first");
    loader->LogDownloadSpeed(0.04F);
    loader->LogDownloadSpeed(2);
    // The bundle failed twice but is sent as one error, and of the two speeds only the second
    // leads to a point.
    EXPECT_EQ(monitoring->Sent, QStringList({"bundle_load a", "bundle.speed"}));

    EXPECT_THAT(FailureOf(NewBundleLoader({"unlisted"})->StopAtError(true)->Load()),
                Mentions("asset loading failed at item: unlisted"));
    // The versions file does not list this name, so no hash stands after the underscore. It is
    // still tried six times before the load fails.
    EXPECT_EQ(Server.TakeRequests("unlisted_.bundle").size(), 6);
}

TEST_F(BundleLoading, FetchesABundleThatWasDamagedOnDiskAgainAtOnce) {
    Await(NewBundleLoader({"a", "b"})->Load());
    // The record still calls this bundle current, so the damage can only come to light when the
    // file is opened. The same load must then fetch it again, and the one after it finds nothing
    // left to do.
    Files::WriteAll(BundlesDir() + "/a.bundle", "rubbish");
    EXPECT_EQ(DownloadsOf(NewBundleLoader({"a", "b"}, true)), QStringList{"a"});
    EXPECT_EQ(Note("a"), "first");
    EXPECT_TRUE(BundleVersions::Load().Exists("a"));
    EXPECT_EQ(DownloadsOf(NewBundleLoader({"a", "b"}, true)), QStringList());
}

TEST_F(BundleLoading, FetchesNoBundleTwiceThatTheServerCannotGive) {
    // The versions file arrives whole and just the bundles break off halfway.
    Server.SetFault(
        [](const QString& path) { return path.endsWith(".bundle") ? AssetServer::CUT_OFF : AssetServer::SERVE; });
    Server.TakeRequests();
    EXPECT_THAT(FailureOf(NewBundleLoader({"a"}, true)->Load()), Mentions("could't load pack: a"));
    // Six tries are one full round. Failing to load the pack afterwards must not start a second,
    // which would make twelve.
    EXPECT_EQ(Server.TakeRequests(".bundle").size(), 6);
    EXPECT_FALSE(BundleVersions::Load().Exists("a"));
}

TEST_F(BundleLoading, KeepsTheOldBundleAndRecordWhenADownloadGoesWrong) {
    Await(NewBundleLoader({"a"})->Load());
    const QByteArray record = Files::ReadAll(BundleVersions::GetPath());
    // The folder may hold nothing but the old bundle, so a leftover from a partial download would
    // fail this check too.
    const auto expectUnchanged = [&] {
        EXPECT_EQ(Files::ReadAll(BundleVersions::GetPath()), record);
        EXPECT_EQ(QDir(BundlesDir()).entryList(QDir::Files), QStringList{"a.bundle"});
        EXPECT_EQ(Note("a"), "first");
    };
    PublishSecondBuildOf("a");

    Server.SetFault(
        [](const QString& path) { return path.endsWith(".bundle") ? AssetServer::CUT_OFF : AssetServer::SERVE; });
    // Without StopAtError the load ends normally even though the bundle could not be fetched, so
    // the result has to be read from the disk.
    Await(NewBundleLoader({"a"})->Load());
    expectUnchanged();

    Server.SetFault({});
    const QString published = QDir(Server.Served("bundles")).entryInfoList({"a_*"}).first().filePath();
    // The answer is complete this time, but its bytes no longer match the published hash. Each of
    // the six tries is refused, and the old bundle stays in place.
    Files::WriteAll(published, Files::ReadAll(published) + "changed on the way");
    EXPECT_EQ(DownloadsOf(NewBundleLoader({"a"})).size(), 6);
    expectUnchanged();
}

TEST_F(BundleLoading, DoesNotRecordABundleThatCouldNotBeWritten) {
    // A folder where the bundle file should go makes writing fail although the download succeeds.
    // Recording the version anyway would make later loads take the bundle for present.
    QDir().mkpath(BundlesDir() + "/a.bundle");
    EXPECT_THAT(FailureOf(NewBundleLoader({"a"})->StopAtError(true)->Load()), Mentions("failed at item: a"));
    EXPECT_TRUE(BundleVersions::Load().Empty());
}

// Such names would lead to paths outside the bundle folder. They are left out without a failure,
// both when downloading and when registering local bundles, so no request and no pack may come of
// them.
TEST_F(BundleLoading, RefusesNamesThatLeaveTheBundleFolder) {
    Await(NewBundleLoader({"../escaped", "/absolute"}, true)->Load());
    Await(NewBundleLoader()->TryRegisterLocalBundles({"../escaped"}));
    EXPECT_EQ(Server.TakeRequests(".bundle"), QStringList());
    EXPECT_FALSE(Get<ResourcePackManager>()->IsPackLoaded("../escaped"));
    EXPECT_FALSE(Get<ResourcePackManager>()->IsPackLoaded("/absolute"));
}

TEST_F(BundleLoading, ReadsAVersionsFileWithoutAMarkAndRemembersCapitalisedIds) {
    const auto loader = NewBundleLoader({"Moon", "sun"});
    Files::WriteAll(Server.Served("bundles/assetBundlesVersions.xml"), "<broken");
    EXPECT_THAT(FailureOf(loader->GetDownloadSize()), Mentions("FormatException"));

    // Entries count at any depth, and a name ends at its first dot: "Moon.a.b" is the bundle
    // "Moon", fetched as Moon_1.bundle.
    Files::WriteAll(
        Server.Served("bundles/assetBundlesVersions.xml"),
        R"(<x><assetBundle name="Moon.a.b" hash="1" size="1048576"/><y><assetBundle name="sun" hash="2" size="524288"/></y></x>)");
    Files::WriteAll(Server.Served("bundles/Moon_1.bundle"), "moon");
    Files::WriteAll(Server.Served("bundles/sun_2.bundle"), "sun");
    // The size is in units of 1048576 bytes: 1048576 + 524288 bytes make 1.5.
    EXPECT_EQ(Await(loader->GetDownloadSize()), 1.5F);
    EXPECT_EQ(DownloadsOf(loader), QStringList({"Moon", "sun"}));
    // The capital letter must survive in the record, or the next load would not find "Moon" and
    // would fetch it again.
    EXPECT_EQ(Files::ReadAll(BundleVersions::GetPath()), R"({"Moon":"1","sun":"2"})");
    EXPECT_EQ(DownloadsOf(NewBundleLoader({"Moon"})), QStringList());
}

TEST_F(BundleLoading, DeletesARecordThatCannotBeRead) {
    // Two of these are valid JSON but no object, and the third breaks off. Each counts as an empty
    // record, and the file is removed so that the next load starts afresh.
    for (const char* json : {"null", "[1]", "{"}) {
        Files::WriteAll(BundleVersions::GetPath(), json);
        EXPECT_TRUE(BundleVersions::Load().Empty());
        EXPECT_FALSE(QFile::exists(BundleVersions::GetPath())) << json;
    }
}

TEST_F(BundleLoading, UnpacksThePackagedBundlesAtEveryStart) {
    BootstrapContext context;
    LocalBundleExtractor(BundlesDir()).Extract(&context);
    // The extractor leaves the names of what it unpacked in the context, and the record must list
    // the same ones.
    const NameSet unpacked = *context.Get<NameSet>("localAssets");
    ASSERT_FALSE(unpacked.isEmpty());
    const QString name = *unpacked.begin();
    EXPECT_EQ(BundleVersions::Load().Bundles(), unpacked);

    Files::WriteAll(BundlesDir() + '/' + name + ".bundle", "rubbish");
    // The record already names this bundle, yet extracting again must replace the damaged file.
    // The context is optional here. That the pack then loads and lists its assets shows that the
    // content is whole again.
    LocalBundleExtractor(BundlesDir()).Extract(nullptr);
    Await(NewBundleLoader()->TryRegisterLocalBundles(unpacked));
    EXPECT_FALSE(Get<ResourcePackManager>()->IsUnloadablePack(name));
    EXPECT_FALSE(Await(Get<ResourceService>()->GetAllAssetNames(name)).isEmpty());
}

} // namespace
} // namespace Taleon
