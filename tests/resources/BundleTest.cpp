/*
 * Tests bundles from installation to drawing: pictures and templates are written to a test server,
 * installed, loaded as name@pack and judged by their pixels, borders and lifetimes. Other tests
 * build ZIP archives by hand and give them straight to the pack and bundle classes as files.
 * Lifetimes are checked by keeping a WeakRef and dropping the strong reference with std::exchange,
 * so that whatever still holds the texture is not the test.
 */
#include "resources/ResourcesTest.h"

#include "core/logging/LogLines.h"
#include "platform/animation/Animator.h"
#include "platform/storage/Files.h"
#include "resources/bundles/AssetBundle.h"
#include "resources/packs/BundlePack.h"
#include "resources/packs/ResourcePackManager.h"
#include "resources/templates/UniBackSettings.h"
#include "support/Paths.h"
#include "support/Zip.h"
#include <QBuffer>
#include <QRandomGenerator>

namespace Taleon {
namespace {

using Bundles = ResourcesTest;

/// The same archive, whose directory says that each file unpacks to a single byte.
QByteArray UnderstatedSizes(QByteArray zip) {
    // In a ZIP directory record the unpacked size is a little-endian 32-bit number 24 bytes after
    // the signature, so 01 00 00 00 reads as 1. The local headers stay as they were.
    constexpr qsizetype UNPACKED_SIZE_OFFSET = 24;
    for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4)) {
        zip.replace(at + UNPACKED_SIZE_OFFSET, 4, QByteArray("\x01\0\0\0", 4));
    }
    return zip;
}

/// `zip` with one byte of `stored` changed, where the archive holds those bytes as they are.
QByteArray Damaged(QByteArray zip, const QByteArray& stored) {
    const qsizetype at = zip.indexOf(stored);
    EXPECT_GE(at, 0) << "the bytes are not stored as they are";
    // XOR with a non-zero value is sure to change the byte and keeps the archive's length, so only
    // the checksum of this file stops fitting.
    zip[at + stored.size() / 2] = char(zip[at + stored.size() / 2] ^ 0x55);
    return zip;
}

// One asset over file 0. The entry is a run of JSON members without a leading comma, for it is
// spliced in behind the file member: "path":"a","type":"text" gives
// {"file":"0","path":"a","type":"text"}.
QByteArray BundleOf(const QByteArray& entry, const QByteArray& data = "x") {
    return Zip({{"index.json", R"({"format":1,"name":"evil","assets":[{"file":"0",)" + entry + "}]}"}, {"0", data}});
}

// The name may differ in case and carry another extension than the file's own, .jpg or .png for an
// .svg, but a folder that is given has to match.
TEST_F(Bundles, FindsAnAssetByPathOrNameWithOrWithoutExtension) {
    Server.Write("bundles/moon/Covers/MoonNormal.svg", Svg("red"));
    Server.Write("bundles/moon/bundle.json", R"({"assets": {"*.svg": {"border": [1, 2, 3, 4]}}})");
    Install({"moon"});
    for (const QString name : {"MoonNormal", "moonnormal.jpg", "Covers/MoonNormal", "Covers/MoonNormal.png"}) {
        const Ref<Sprite> sprite = Load<Sprite>(name + "@moon");
        // The picture is 40 by 20 with only its left half painted, so about 20 columns stay in the
        // texture while Size() still reports the full 40.
        EXPECT_EQ(sprite->Size(), Vector2(40, 20));
        EXPECT_EQ(sprite->Border(), (Borders{1, 2, 3, 4}));
        EXPECT_LT(sprite->GetTexture()->Content().width(), 25) << "the empty half is trimmed";
        EXPECT_EQ(sprite->ToImage().pixelColor(19, 10), QColor("red"));
    }
    EXPECT_THAT(FailureOf(Get<ResourceService>()->LoadSprite("Other/MoonNormal@moon")),
                Mentions("Loaded resource='Other/MoonNormal@moon' is null"));
    EXPECT_THAT(FailureOf(Get<ResourceService>()->LoadTemplate("MoonNormal@moon")), Mentions("is null"));
}

// The boat is 800 by 400, green in its left half, and sits 200 to the right of the centre. It
// spans -200 to 600 and its green part -200 to 200, so once active it covers the middle of the
// screen.
TEST_F(Bundles, ATemplateDrawsAndAnimatesAfterItsPackIsUnloadedAndGoesWithItsLastCopy) {
    Server.Write("bundles/sea/boat.svg", Svg("#00ff00", 800, 400));
    Server.Write("bundles/sea/pfSea.template.json", R"({"size": [1080, 1920],
        "components": {"UniBackSettings": {"elements": {"boat": "Water/Boat"}}, "TapAudioComponent": {}, "Unheard": {}},
        "children": [{"name": "Water", "stretch": true, "image": {"color": "#0000FFFF"}, "children": [
            {"name": "Boat", "active": false, "position": [200, 0], "image": {"sprite": "boat"}}]}],
        "animator": {"default": "idle", "states": {
            "sail": {"length": 2, "tracks": [{"target": "Boat", "property": "y", "keys": [[0, 0], [2, 600]]}]},
            "idle": {"length": 1, "loop": true}}}})");
    Install({"sea"});
    const auto pack = Await(Get<ResourcePackManager>()->LoadPack("sea"));
    Ref<ObjectTemplate> sea = Load<ObjectTemplate>("pfSea@sea");
    Get<ResourcePackManager>()->FreePack("sea");
    ASSERT_FALSE(pack->IsPackLoaded());

    // The pack is freed by now and the template sits in a temporary that dies with this statement,
    // so the copy has to own what it draws and plays.
    const Ref<SceneObject> copy = std::exchange(sea, nullptr)->Instantiate(CreateCanvas());
    const auto middle = [this] {
        Step();
        const QImage screen = Screenshot();
        return screen.pixelColor(screen.rect().center());
    };
    // TapAudioComponent and Unheard are dropped without failing the load.
    EXPECT_EQ(copy->Components().size(), 2U) << "only the animator and what a bundle may carry";
    EXPECT_EQ(middle(), QColor("blue"));
    Ref<SceneObject> boat = copy->GetComponent<UniBackSettings>()->HiddenElements.At("boat");
    boat->SetActive(true);
    EXPECT_EQ(middle(), QColor("lime"));

    EXPECT_EQ(copy->GetComponent<Animator>()->CurrentStateName(), "idle");
    copy->GetComponent<Animator>()->Play("sail");
    // One second into a track that goes from 0 to 600 in two seconds puts the boat at 300. Half
    // its height is 200, so its lower edge is 100 above the centre and the water shows again.
    Step(1);
    EXPECT_NEAR(boat->AnchoredPosition().Y, 300, 15);
    EXPECT_EQ(middle(), QColor("blue"));

    const WeakRef<Texture> pixels = std::exchange(boat, nullptr)->GetComponent<Image>()->GetSprite()->GetTexture();
    EXPECT_TRUE(pixels);
    copy->Destroy();
    // Gives the destruction a frame to take effect. The pixels have to go even though copy still
    // refers to the destroyed object.
    Step();
    EXPECT_FALSE(pixels);
}

TEST_F(Bundles, APictureStillShownIsNotDecodedAgainWhenItsPackIsReadAfresh) {
    Server.Write("bundles/sky/Moon.svg", Svg("red"));
    Server.Write("bundles/night/Moon.svg", Svg("blue"));
    Install({"sky", "night"});
    // Only the pixels are kept, under a sprite of the caller's own, and the pack is unloaded after each load.
    Ref<Texture> shown = Load<Sprite>("Moon@sky")->GetTexture();
    EXPECT_EQ(Load<Sprite>("Moon@sky")->GetTexture(), shown);
    const Ref<Sprite> namesake = Load<Sprite>("Moon@night");
    EXPECT_NE(namesake->GetTexture(), shown) << "same path, other file";
    EXPECT_EQ(namesake->ToImage().pixelColor(10, 10), QColor("blue"));

    // With the last strong reference gone the texture must vanish at once, so whatever finds it
    // for later loads may hold it only weakly. The next load has to decode afresh.
    const WeakRef<Texture> former = std::exchange(shown, nullptr);
    EXPECT_FALSE(former);
    EXPECT_EQ(Load<Sprite>("Moon@sky")->ToImage().pixelColor(10, 10), QColor("red"));
}

// A preview is halved while the width left is still enough: 2048, 1024, 512 for a side of 300,
// since 256 would be too few, and 1024 for a side of 1000. The size in units stays 2048 by 1536.
TEST_F(Bundles, APreviewIsDecodedAtItsSizeAndKeptUntilItsFileChanges) {
    const auto opaque = [](const char* color) {
        return QString(R"(<svg xmlns="http://www.w3.org/2000/svg" width="2048" height="1536">)"
                       R"(<rect width="2048" height="1536" fill="%1"/></svg>)")
            .arg(color)
            .toUtf8();
    };
    Server.Write("bundles/bay/Bay.svg", opaque("red"));
    Server.Write("bundles/bay/Rock.svg", Svg("red", 400, 200));
    Server.Write("bundles/gulf/Bay.svg", opaque("blue"));
    Server.Write("bundles/cove/Cliff.svg", opaque("lime"));
    Server.Write("bundles/cove/pfCove.template.json", R"({"size": [2048, 1536],
        "children": [{"name": "Cliff", "stretch": true, "image": {"sprite": "Cliff"}}]})");
    Install({"bay", "gulf", "cove"});
    const auto preview = [this](const QString& name, int side) {
        return Await(Get<ResourceService>()->LoadPreviewAsync(name, side));
    };
    const auto middle = [](const Ref<Sprite>& sprite) {
        const QImage pixels = sprite->ToImage();
        return pixels.pixelColor(pixels.rect().center());
    };

    // The pixels are fewer, the picture's size in units is what it is, for the panels that work out steps from it.
    Ref<Sprite> small = preview("Bay@bay", 300);
    EXPECT_EQ(small->GetTexture()->Pixels().size(), QSize(512, 384)) << "halved while 300 pixels are left";
    // The factor is relative to the size in units and capped by what was decoded: 4 would mean
    // 8192 columns but gets 512, while 0.125 gives 2048 / 8 = 256.
    EXPECT_EQ(small->GetTexture()->Pixels(4).size(), QSize(512, 384)) << "no finer pixels than were decoded";
    EXPECT_EQ(small->GetTexture()->Pixels(0.125F).size(), QSize(256, 192));
    EXPECT_EQ(small->Size(), Vector2(2048, 1536));
    EXPECT_EQ(small->GetTexture()->Content(), QRect(0, 0, 2048, 1536));
    EXPECT_GT(middle(small).red(), 240);
    EXPECT_EQ(preview("Bay@bay", 1000)->GetTexture()->Pixels().width(), 1024);
    // The pack is read afresh for each load, and the next panel still finds the preview decoded.
    const WeakRef<Texture> kept = std::exchange(small, nullptr)->GetTexture();
    // The test has only a weak reference left, so a preview is owned elsewhere between loads,
    // unlike a whole picture, which goes with its last user.
    ASSERT_TRUE(kept);
    EXPECT_EQ(preview("Bay@bay", 300)->GetTexture(), kept.Lock());

    const Ref<Sprite> namesake = preview("Bay@gulf", 300);
    EXPECT_NE(namesake->GetTexture(), kept.Lock()) << "same path, other file";
    EXPECT_GT(middle(namesake).blue(), 240);

    // This sprite has to stay alive for the next check: while the full texture is in use, a
    // preview shares it instead of a reduced one.
    const Ref<Sprite> whole = Load<Sprite>("Bay@bay");
    EXPECT_EQ(preview("Bay@bay", 300)->GetTexture(), whole->GetTexture()) << "shown whole already";
    // An animated background's pictures likewise, at their size in units.
    const Ref<SceneObject> cove =
        Await(Get<ResourceService>()->LoadPreviewTemplateAsync("pfCove@cove", 300))->Instantiate(CreateCanvas());
    const Ref<Sprite> cliff = cove->FindDescendant("Cliff")->GetComponent<Image>()->GetSprite();
    EXPECT_EQ(cliff->Size(), Vector2(2048, 1536));
    EXPECT_EQ(cliff->GetTexture()->Pixels().size(), QSize(512, 384));
    EXPECT_GT(middle(cliff).green(), 240);
    cove->Destroy();

    // Rock is painted only in its left 200 columns. ToImage() puts the reduced, trimmed pixels
    // back at full size, so column 100 is red and column 300, in the margin cut off, is
    // transparent.
    const Ref<Sprite> rock = preview("Rock@bay", 50);
    EXPECT_EQ(rock->Size(), Vector2(400, 200)) << "a trimmed picture keeps its margins";
    EXPECT_LT(rock->GetTexture()->Pixels().width(), 100);
    EXPECT_EQ(rock->ToImage().size(), QSize(400, 200));
    EXPECT_EQ(rock->ToImage().pixelColor(100, 100), QColor("red"));
    EXPECT_EQ(rock->ToImage().pixelColor(300, 100).alpha(), 0);
}

TEST_F(Bundles, AHostileBundleFailsWithItsReason) {
    // Twenty thousand levels that are never closed: the depth limit has to speak before the
    // missing brackets do.
    const QByteArray nested = QByteArray(R"({"children":[)").repeated(20'000);
    // Bytes that do not deflate are stored as they are; a picture is only checked at loading, never kept.
    QByteArray noise(4096, '\0');
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    // Each file's size is honest, and each would fit; together they are refused before any is unpacked.
    std::vector<QByteArray> names;
    std::vector<ZipFile> megabytes;
    for (int file = 0; file < 80; ++file) {
        names.push_back(QByteArray::number(file));
    }
    // constData() gives bare pointers into the names, so the list of names is complete before they
    // are taken and outlives the entries.
    for (const QByteArray& name : names) {
        megabytes.push_back({name.constData(), QByteArray(qsizetype(1024) * 1024, '\0')});
    }
    // An index of a hundred thousand assets, each a few lines long: some 12 MB.
    QByteArray large = R"({"format":1,"name":"many","assets":[)";
    for (int asset = 0; asset < 100'000; ++asset) {
        large += (asset ? "," : "") + QByteArray(R"({"path":"Texts/Asset)") + QByteArray::number(asset) +
                 R"(","name":"Asset","type":"text","file":"0","size":[0,0],"offset":[0,0],"pivot":[0.5,0.5],)"
                 R"("border":[0,0,0,0],"seconds":0})";
    }
    large += "]}";
    // Each archive is paired with a part of the message it must cause, and is built so that no
    // other check speaks first. The understated index is 1 MB, below the 4 MB an index may take,
    // so the gap between declared and real size stops it. The damaged picture has a well-formed
    // entry, and only its byte 1024 + 32 = 1056 differs, which leaves the archive's checksum to
    // notice.
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {"not a zip", "not a sound ZIP file"},
        {Zip({{"index.json", large}, {"0", "x"}}),
         "the bundle's index is too large: " + QString::number(double(large.size()) / (1024 * 1024), 'f', 1) +
             " MB, where an index may take 4.0 MB"},
        {Zip({{"other", "x"}}), "no usable index"},
        {Zip({{"index.json", "{"}}), "bad index"},
        {Zip({{"index.json", R"({"format":2})"}}), "unknown bundle format 2"},
        {Zip({{"../index.json", "{}"}}), "unsafe file name"},
        {Zip({{"bomb", QByteArray(qsizetype(1024) * 1024, '\0'), 65}}), "more data than allowed"},
        {Zip(megabytes), "more data than allowed"},
        {Zip({{"index.json", R"({"format":1,"name":"a","assets":[]})"}, {"index.json", "{}"}}), "two files named"},
        {UnderstatedSizes(Zip({{"index.json", QByteArray(qsizetype(1024) * 1024, ' ')}})), "more than it declares"},
        {BundleOf(R"("path":"../up","type":"text")"), "unsafe asset path"},
        {Zip({{"index.json", R"({"format":1,"name":"evil","assets":[{"file":"0","path":"a","type":"text"}]})"},
              {"0", {}, 1, "/etc/passwd"}}),
         "missing file '0'"},
        {BundleOf(R"("path":"a","type":"qml")"), "unknown asset type"},
        {BundleOf(R"("path":"a","type":"sprite","size":[1e9,1])"), "bad measures"},
        {BundleOf(R"("path":"a","type":"template")", nested), "nested too deeply"},
        {BundleOf(R"("path":"a","type":"template")", R"({"anchors":[1]})"), "four numbers"},
        {Damaged(BundleOf(R"("path":"a","type":"sprite","size":[4,4])", noise), noise.mid(1024, 64)),
         "not a sound ZIP file"},
    };
    // The file is overwritten for each case and read by a new pack, and the failure has to name
    // both the pack and the particular reason.
    for (const auto& [bytes, reason] : cases) {
        Files::WriteAll(BundlesDir() + "/evil.bundle", bytes);
        const QString failure = FailureOf(New<DiskBundlePack>("evil", BundlesDir() + "/evil.bundle")->LoadPack());
        EXPECT_THAT(failure, testing::AllOf(Mentions("could't load pack: evil"), Mentions(reason)));
    }
}

TEST_F(Bundles, UnloadingDuringALoadFailsAPlainPackAndEmptiesADiskPack) {
    const QString path = BundlesDir() + "/a.bundle";
    Files::WriteAll(path, BundleOf(R"("path":"a","type":"text")"));
    // Unloads right after the load is started, before anything waits for it. FailureOf gives an
    // empty text for a load that succeeds, so an interrupted disk pack ends without an error and
    // yet not loaded, while a plain pack reports the interruption.
    const auto interrupt = [this](const Ref<ResourcePack>& pack, bool loadAgain) {
        const Promise<> load = pack->LoadPack();
        pack->UnloadPack();
        if (loadAgain) {
            // Loading again takes back the unload and joins the load under way, so both promises
            // have the same state and the pack ends up loaded.
            EXPECT_EQ(pack->LoadPack().State(), load.State());
        }
        const QString failure = FailureOf(load);
        EXPECT_EQ(pack->IsPackLoaded(), loadAgain);
        return failure;
    };
    EXPECT_THAT(interrupt(New<BundlePack>("a", path), false), Mentions("Load while unloading"));
    EXPECT_EQ(interrupt(New<BundlePack>("a", path), true), "");
    EXPECT_EQ(interrupt(New<DiskBundlePack>("a", path), false), "");
}

TEST_F(Bundles, ABundleFileServesThePicturesAndSoundsThatItHeldWhenLoadedAfterItIsReplacedOrRemoved) {
    const auto bundleWith = [](const char* color, const QByteArray& sound) {
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(QColor(color));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return Zip({{"index.json", R"({"format":1,"name":"b","assets":[
                        {"file":"0","path":"Pic","type":"sprite","size":[4,4]},
                        {"file":"1","path":"Hum","type":"audio","seconds":1},
                        {"file":"1","path":"Echo","type":"audio","seconds":1}]})"},
                    {"0", png},
                    {"1", sound}});
    };
    const QString path = BundlesDir() + "/b.bundle";
    Files::WriteAll(path, bundleWith("red", "first sound"));
    // From here on the bundle has to answer with what the file held at this moment. The path later
    // names a blue picture and a sound of another length, and then nothing, so an asset load that
    // went back to the path would give a wrong result or fail.
    const Ref<AssetBundle> bundle = Await(AssetBundle::LoadFromFile(path));
    // As an update writes it: whole, under a new name.
    Files::WriteAll(path, bundleWith("blue", "second, longer sound"));
    EXPECT_EQ(Await(bundle->LoadAsset("Pic", AssetKind::SPRITE)).As<Sprite>()->ToImage().pixelColor(1, 1),
              QColor("red"));
    QFile::remove(path);
    EXPECT_EQ(Await(bundle->LoadAsset("Hum", AssetKind::AUDIO)).As<AudioClip>()->Bytes(), "first sound");
    EXPECT_EQ(Await(bundle->LoadAsset("Hum", AssetKind::AUDIO)).As<AudioClip>()->Bytes(), "first sound");
    EXPECT_EQ(Await(bundle->LoadAsset("Echo", AssetKind::AUDIO)).As<AudioClip>()->Bytes(), "")
        << "only the first entry that names a file gets its bytes";
    EXPECT_EQ(Await(bundle->LoadAsset("Pic", AssetKind::SPRITE)).As<Sprite>()->ToImage().pixelColor(1, 1),
              QColor("red"));
}

TEST_F(Bundles, EverySampleBundleLoadsAndItsTemplatesRun) {
    const Ref<SceneObject> canvas = CreateCanvas();
    const auto log = LogLines::Start();
    int templates = 0;
    for (const QFileInfo& file : QDir(BuildPath("content/bundles")).entryInfoList({"*.bundle"})) {
        SCOPED_TRACE(file.fileName().toStdString());
        const Ref<AssetBundle> bundle = Await(AssetBundle::LoadFromFile(file.filePath()));
        for (const QString& name : bundle->GetAllAssetNames()) {
            // Asking for a template under the name of another kind of asset gives null rather than
            // a failure, so this condition also picks out the templates.
            if (const auto found = Await(bundle->LoadAsset(name, AssetKind::TEMPLATE)).As<ObjectTemplate>()) {
                const Ref<SceneObject> copy = found->Instantiate(canvas);
                Step();
                copy->DestroyImmediate();
                ++templates;
            }
        }
    }
    // Without this the test would pass on an empty or absent folder, where the loop has no rounds.
    EXPECT_GT(templates, 0);
    EXPECT_THAT(log->Text, testing::Not(testing::AnyOf(Mentions("unknown node"), Mentions("Unknown effect"))));
}

} // namespace
} // namespace Taleon
