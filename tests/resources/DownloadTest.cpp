/*
 * Runs two download components against a local test server: an asset loader that decodes what it
 * fetches, and a mass loader with tries, a mirror and a timeout. Attempts are counted from the
 * server's log of requests. Taking requests removes them from that log, so a later check sees only
 * what came since.
 */
#include "resources/ResourcesTest.h"

#include "platform/storage/Files.h"
#include "resources/bundles/AssetBundle.h"
#include "resources/download/AssetLoader.h"
#include "resources/loader/MassLoader.h"
#include "resources/packs/BundlePack.h"
#include <QProcess>
#include <thread>

namespace Taleon {
namespace {

class Downloads : public ResourcesTest {
protected:
    Downloads() {
        // Starts with a UTF-8 byte order mark and two blank lines, which the config readers have
        // to get past.
        Server.Write("config.xml", "\xEF\xBB\xBF\n\n<config name='moon'/>");
        Server.Write("broken.xml", "<config");
        Server.Write("sound.wav", SilentWav(2));
        Server.Write("bundles/a/note.txt", "hello");
        EXPECT_EQ(Server.Pack(), "");
        // Packing adds a part to the file's name that is not known beforehand, so the name is
        // looked up afterwards. first() needs a match, hence Pack() has to come before.
        BundlePath = "bundles/" + QDir(Server.Served("bundles")).entryList({"a_*"}).first();
    }

    Ref<AssetLoader> NewAssetLoader() { return Container->Owner()->AddComponent<AssetLoader>()->Url(Server.Url()); }
    Ref<MassLoader> NewMassLoader() const { return MassLoader::Create()->BaseUrl(Server.Url("/")); }

    QString BundlePath;
};

TEST_F(Downloads, TheAssetLoaderDecodesEachKindAndRetriesWhatDoesNotDecode) {
    QImage picture(256, 128, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(Server.Served("picture.png"));
    const auto loader = NewAssetLoader();
    loader->AddConfig("config", "config.xml")->AddConfig("broken", "broken.xml")->AddSprite("picture", "picture.png");
    const AssetLoadResult result =
        Await(loader->AddAudio("sound", "sound.wav")->AddBundle("a", BundlePath)->MaxRetryCount(1)->Load());
    EXPECT_EQ(result.GetConfig("config")->GetString("name"), "moon");
    EXPECT_EQ(result.GetSprite("picture")->GetRect(), (Rect{0, 0, 256, 128}));
    EXPECT_EQ(result.GetAudio("sound")->Length(), 2);
    EXPECT_EQ(result.GetBundle("a")->GetAllAssetNames(), QStringList{"assets/bundles/a/note"});
    // Text that does not parse costs one try and one retry, then leaves an empty config while the
    // load itself succeeds.
    EXPECT_FALSE(result.GetConfig("broken"));
    EXPECT_EQ(Server.TakeRequests("broken").size(), 2);
}

TEST_F(Downloads, EndlessRetriesStopWithTheLoader) {
    const auto loader = NewAssetLoader();
    int retries = 0;
    const auto load = loader->MaxRetryCount(-1)->OnRetry([&](bool) { ++retries; })->AddText("gone", "gone")->Load();
    WaitFor("ten retries", [&] { return retries >= 10; });
    loader->DestroyComponent();
    // The first half second lets requests under way run out and the log is then emptied, so the
    // second one shows only new requests. The load stays open: it neither succeeds nor fails.
    Step(0.5);
    Server.TakeRequests();
    Step(0.5);
    EXPECT_EQ(Server.TakeRequests(), QStringList());
    EXPECT_FALSE(load.IsCompleted());
}

TEST_F(Downloads, TheMassLoaderFetchesEachKindFromTheMirrorAfterThreeTries) {
    ASSERT_EQ(QProcess::execute("python3", {"-m", "zipfile", "-c", Server.Served("a.zip"), Server.Served(BundlePath)}),
              0);
    const auto loader =
        MassLoader::Create()->BaseUrl(Server.Url("/dead/"))->MirrorUrl(Server.Url("/"))->MaxConnections(2);
    loader->AddItem("config", "config.xml", LoadingType::XML_CONFIG)
        ->AddItem("web", "config.xml", LoadingType::XML_CONFIG_WEB);
    loader->AddItem("plain", BundlePath, LoadingType::BUNDLE)->AddItem("zipped", "a.zip", LoadingType::ZIPPED_BUNDLE);
    float progress = 0;
    const LoadingCollection items = Await(loader->Start().Progress([&](float value) { progress = value; }));
    EXPECT_EQ(progress, 1);
    EXPECT_LE(Server.MostAtOnce(), 2);
    // Four items at three tries each make 12 requests before the mirror serves them.
    EXPECT_EQ(Server.TakeRequests("/dead/").size(), 12);
    EXPECT_EQ(items.GetItem<ConfigLoadingItem>("config")->GetConfig()->GetString("name"), "moon");
    EXPECT_FALSE(items.GetItem<ConfigLoadingWebItem>("web")->IsEmpty());
    for (const QString id : {"plain", "zipped"}) {
        EXPECT_EQ(FailureOf(items.GetItem<BundleLoadingItem>(id)->GetBundleItem()->LoadPack()), "");
    }
    EXPECT_THROW(loader->Start(), InvalidOperationException);
}

TEST_F(Downloads, TheMassLoaderFailsAtTheEndOrAtOnce) {
    const auto run = [this](bool stopOnError) {
        const auto loader = NewMassLoader()->StopOnError(stopOnError);
        // When failing at the end, gone is tried three times and config.xml is still fetched. When
        // failing at once, config.xml is not asked for, which can be seen only because the first
        // run's requests were taken from the log.
        return FailureOf(loader->AddItem("gone", "gone", LoadingType::TEXT)
                             ->AddItem("there", "config.xml", LoadingType::TEXT)
                             ->Start());
    };
    EXPECT_THAT(run(false),
                Mentions("Finished with fault items: [['gone': See previous logs. Code=404]] and cancelled items []"));
    EXPECT_EQ(Server.TakeRequests(), QStringList({"/gone", "/gone", "/gone", "/config.xml"}));
    EXPECT_THAT(run(true), Mentions("Items loading error Exception with message See previous logs"));
    EXPECT_EQ(Server.TakeRequests("config"), QStringList());
}

TEST_F(Downloads, TheMassLoaderRestartsAStalledTransferWithoutSpendingATry) {
    const auto requests = std::make_shared<std::atomic<int>>();
    Server.SetFault([requests](const QString&) {
        if (++*requests == 1) {
            // Holds the first request until a second one arrives, for at most 3000 waits of 10 ms,
            // or 30 seconds. The loader gives up on it after 1000 ms, and with MaxTries(1) the
            // load could not succeed if that restart counted as a try.
            for (int waited = 0; *requests == 1 && waited < 3000; ++waited) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        return AssetServer::SERVE;
    });
    const auto load =
        NewMassLoader()->MaxTries(1)->TimeoutMillis(1000)->AddItem("a", BundlePath, LoadingType::BUNDLE)->Start();
    SetPatience(0.3);
    WaitFor("the first request", [&] { return *requests > 0; });
    EXPECT_EQ(FailureOf(load), "");
    EXPECT_GE(*requests, 2);
}

} // namespace
} // namespace Taleon
