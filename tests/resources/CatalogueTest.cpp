/*
 * Checks how XML becomes typed records: a descriptor loader fills a registry from keys.xml, and a
 * catalogue is put together from a bundle's own settings and the item and background lists.
 * Pictures, prerenders and video previews are then fetched by id or address, including some that
 * cannot be had. The files are written first, since loading and Install() read them.
 */
#include "resources/ResourcesTest.h"

#include "platform/storage/Files.h"
#include "resources/AssetManager.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/descriptors/DescriptorLoader.h"
#include "resources/previews/PrerendersService.h"
#include "resources/previews/VideoPreviewerService.h"
#include <QProcess>

namespace Taleon {
namespace {

struct Key : IConfigDescriptor {
    void Configure(const Configuration& config) override {
        // Id is set before the price is read, so an entry whose price does not parse has its id
        // already. That lets b be kept under its own name when errors are ignored.
        Id = config.GetString("id");
        Price = config.GetInt("price");
    }

    int Price = -1;
};

class Descriptors : public ResourcesTest {
protected:
    // Replaces keys.xml and empties the registry on each call, so records of an earlier load last
    // only until the next call. Without retries a missing file fails the load at once.
    Ref<DescriptorLoader> NewLoader(const QByteArray& keysXml) {
        Files::WriteAll(Server.Served("keys.xml"), keysXml);
        Registry->Clear();
        return Container->Owner()
            ->AddComponent<DescriptorLoader>()
            ->Url(Server.Url())
            ->Registry(Registry)
            ->MaxRetryCount(0);
    }

    Ref<DescriptorRegistry> Registry = Get<DescriptorRegistry>();
};

TEST_F(Descriptors, AnEntryThatFailsIsKeptOnlyWhenErrorsAreIgnored) {
    const QByteArray xml =
        R"(<config><keys><key id="a" price="1"/><key id="b" price="x"/></keys><keys/><keys><key id="c"/></keys></config>)";
    for (const bool ignore : {true, false}) {
        Await(NewLoader(xml)->AddCollection<Key>("keys", ignore)->Load());
        // The three keys elements are merged in order and the empty one adds nothing. Price x is
        // an error but an absent price is not, so c is there both times and b only when errors are
        // ignored.
        EXPECT_EQ(Registry->RequireCollection<Key>("keys")->Values().Keys(),
                  ignore ? std::vector<QString>({"a", "b", "c"}) : std::vector<QString>({"a", "c"}));
    }
    EXPECT_THROW(Registry->RequireCollection<AssetMetaDescriptor>("keys"), InvalidCastException);
    EXPECT_THROW(Registry->RequireSingle<Key>(), KeyNotFoundException);
}

TEST_F(Descriptors, RepeatsAndMissingFilesFailTheLoad) {
    EXPECT_THAT(FailureOf(NewLoader(R"(<config><keys><key id="a"/><key id="a"/></keys></config>)")
                              ->AddCollection<Key>("keys")
                              ->Load()),
                Mentions("Descriptor with id=a in collection=keys already exists"));
    EXPECT_THAT(FailureOf(NewLoader(R"(<config price="7"/>)")->AddSingle<Key>("keys")->AddSingle<Key>("keys")->Load()),
                Mentions("descriptor Key already added"));
    // The first AddSingle took effect before the second one failed the load, and its record stays.
    EXPECT_EQ(Registry->RequireSingle<Key>()->Price, 7);
    EXPECT_THAT(
        FailureOf(NewLoader("<config/>")->AddCollection<Key>("keys")->AddCollection<Key>("keys", "gone.xml")->Load()),
        Mentions("asset loading failed at item: gone.xml"));
    // One missing file keeps the whole collection out, even though its other file was found.
    EXPECT_FALSE(Registry->ContainsCollection("keys"));
}

class Catalogue : public ResourcesTest {
protected:
    Catalogue() {
        for (const QString name : {"bBlack", "courage", "prRose"}) {
            Server.Write("bundles/art/" + name + ".svg", Svg("black"));
        }
        Server.Write("bundles/art/bundle.json", R"({"assets": {"b*": {"catalogue": {"type": "BACKGROUND"}},
            "pr*": {"catalogue": {"type": "PRERENDER"}},
            "courage.svg": {"catalogue": {"type": "PROPERTIES", "name": "brave", "titles": {"EN": "Courage", "RU": "Смелость"}}}}})");
        Server.Write("meta/assets/item.xml", R"(<config><assets><asset type="nonsense" id="bad"/>
            <asset type="uniback" id="twice" path="p" bundles="one, two" date="01.02.2026"/>
            <asset type="PRERENDER" id="prGone" path="gone" bundles="art" date="1.02.2026"/></assets></config>)");
        Server.Write("meta/assets/background.xml",
                     R"(<config><assets><asset type="BACKGROUND" id="twice"/></assets></config>)");
        Install({"art"});
    }

    // Member initialisers run before the constructor's body, so this is fetched before Install()
    // and has to show what is installed later.
    Ref<AssetDescriptorAccess> Access = Get<AssetDescriptorAccess>();
};

TEST_F(Catalogue, SkipsABadEntryAndPrefersTheEarlierFile) {
    EXPECT_FALSE(Access->Contains("bad"));
    // The uniback entry of item.xml wins over the one in background.xml. Of the bundles one and
    // two the first is used, which gives p@one. Dates need two digits for the day, so 1.02.2026
    // comes out null.
    const auto asset = Access->GetAsset("twice");
    EXPECT_TRUE(asset->IsAnimated);
    EXPECT_EQ(asset->ResourcePath(), "p@one");
    EXPECT_EQ(asset->Date, QDate(2026, 2, 1));
    EXPECT_TRUE(Access->GetAsset("prGone")->Date.isNull());
    EXPECT_EQ(Access->GetByType(AssetType::BACKGROUND).size(), 1U);
    EXPECT_EQ(Access->GetPropertyByName("brave")->Title, "Смелость");
}

TEST_F(Catalogue, LoadsAssetsById) {
    const auto assets = Get<AssetManager>();
    EXPECT_EQ(Await(assets->GetSprite("courage"))->Name(), "courage");
    // A wrong kind or an empty id gives an empty result, while prGone, which is catalogued but has
    // no picture in its bundle, is a failure.
    EXPECT_FALSE(Await(assets->GetPropertySprite("bBlack")));
    EXPECT_FALSE(Await(assets->GetSprite("")));
    EXPECT_THAT(FailureOf(assets->GetSprite("prGone")), Mentions("is null"));
}

TEST_F(Catalogue, PrerendersThatCannotBeHadStayEmpty) {
    const auto table = New<PrerendersService::Prerenders>();
    const TaskSource<> done;
    Await(Get<PrerendersService>()->InitPrerenders(table, done, {"prRose", "prGone", "unknown"}));
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_TRUE(table->At("prRose"));
    EXPECT_FALSE(table->At("prGone") || table->At("unknown"));
}

TEST_F(Catalogue, ADeadVideoGivesBlackAfterThirtySecondsAndTheNextPreviewWorks) {
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=red:64x48:d=1", "-movflags",
                                           "faststart", Server.Served("red.mp4")}),
              0);
    const auto dead = Get<VideoPreviewerService>()->GetSpritePreview(Server.Url("/dead.mp4"));
    // Waiting 29.8 seconds and then at most 0.5 more puts the limit between 29.8 and 30.3. The
    // picture given instead is bBlack from the art bundle.
    Step(29.8);
    EXPECT_FALSE(dead.IsCompleted());
    EXPECT_EQ(Await(dead, 0.5)->Name(), "bBlack");

    const QImage still = Await(Get<VideoPreviewerService>()->GetSpritePreview(Server.Url("/red.mp4")))->ToImage();
    EXPECT_EQ(still.size(), QSize(64, 48));
    EXPECT_GT(still.pixelColor(32, 24).red(), 200);
}

} // namespace
} // namespace Taleon
