/*
 * Follows resource requests from the service through the pack manager to a pack, and checks when
 * packs are loaded and released on the way. A fake pack ends that path: a test swaps its promise
 * to hold a load back or make it fail, then asks whether the pack is loaded. Service and manager
 * come from one container, so a pack added to the manager is found by the service. The two
 * unloading policies are driven directly, without the manager.
 */
#include "resources/ResourcesTest.h"

#include "core/l10n/TranslationRepository.h"
#include "resources/L10nLoader.h"
#include "resources/packs/EmbededPacks.h"
#include "resources/packs/ResourcePackManager.h"
#include "resources/packs/ResourcePackServices.h"

namespace Taleon {
namespace {

/// Loads when the test says so, and holds one text.
class FakePack final : public ResourcePack {
public:
    explicit FakePack(qint64 size = 1) : _size(size) {}

    // Waits a frame first, so neither the text nor the failure is there when the call returns. The
    // text must not parse as XML: the configuration test relies on that.
    Task<Ref<Asset>> LoadResource(QString name, AssetKind) override {
        co_await NextFrame();
        if (name != "text") {
            throw IOException("unreadable");
        }
        co_return New<TextAsset>(name, "not XML");
    }
    bool IsPackLoaded() const override { return _loaded; }
    // The flag is set only after Arrival resolves; a rejected Arrival throws at the co_await and
    // leaves the flag as it was.
    Promise<> LoadPack() override {
        co_await Arrival;
        _loaded = true;
    }
    void UnloadPack() override { _loaded = false; }
    QStringList GetAllAssetNames() const override { return {"text"}; }
    qint64 GetPackSize() override { return _size; }

    Promise<> Arrival = Promise<>::Resolved();

private:
    qint64 _size;
    bool _loaded = false;
};

class Resources : public ResourcesTest {
protected:
    // Packs has its initialiser below, which runs before this body and after the base constructor
    // has registered the modules.
    Resources() { Packs->AddResourcePack("embededsync", New<EmbededSyncPack>()); }

    Ref<FakePack> AddPack(const QString& name) {
        const auto pack = New<FakePack>();
        Packs->AddResourcePack(name, pack);
        return pack;
    }

    Ref<ResourceService> Service = Get<ResourceService>();
    Ref<ResourcePackManager> Packs = Get<ResourcePackManager>();
};

TEST_F(Resources, BadNamesFailAndCallBackOnceWithNothing) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"plain", "invalid resource name plain"},
        {"a@b@c", "invalid resource name a@b@c"},
        {"a@", "Unknown bundle (not loaded and registered). BundleId="},
        {"gone@default", "Loaded in BuiltInPack resource is null. Resource=gone"},
        {"gone@embededsync", "Loaded in EmbededSyncPack resource is null. Path=Embeded/gone"},
        {"gone@embeded", "Loaded resource='gone@embeded' is null"},
    };
    for (const auto& [name, message] : cases) {
        int calls = 0;
        // A null sprite adds 1 and a real one 100, so a total of 1 means a single call with
        // nothing; two empty calls would give 2.
        Service->LoadSprite(name, [&](const Ref<Sprite>& sprite) { calls += sprite ? 100 : 1; });
        EXPECT_THAT(FailureOf(Service->LoadSprite(name)), Mentions(message));
        EXPECT_EQ(calls, 1);
    }
    EXPECT_FALSE(Service->IsLoadingInProgress());
}

TEST_F(Resources, OnlyTheSynchronousPackDeliversAtOnce) {
    EXPECT_TRUE(Service->LoadAudioClip("Sounds/click@embededsync").IsCompleted());
    const auto music = Service->LoadAudioClip("Default/mHomeMusic@embeded");
    EXPECT_FALSE(music.IsCompleted());
    EXPECT_THAT(Await(music)->Length(), testing::AllOf(testing::Gt(5), testing::Lt(300)));
}

TEST_F(Resources, APackIsHeldUntilItsLastRequestEndsEvenInFailure) {
    const auto pack = AddPack("pack");
    const auto shared = AddPack("shared");
    Packs->AddDependencies("pack", {"shared", "unregistered"});
    Await(Packs->LoadPack("pack"));
    // The explicit load and this request both hold the pack. The failed request gives up only its
    // own hold, so the pack and its dependency stay loaded until FreePack.
    EXPECT_THAT(FailureOf(Service->LoadResource<TextAsset>("other@pack")), Mentions("unreadable"));
    EXPECT_TRUE(pack->IsPackLoaded() && shared->IsPackLoaded());
    Packs->FreePack("pack");
    EXPECT_FALSE(pack->IsPackLoaded() || shared->IsPackLoaded());

    pack->Arrival = Promise<>::Rejected(IOException("gone"));
    EXPECT_THAT(FailureOf(Service->LoadResource<TextAsset>("text@pack")), Mentions("gone"));
    EXPECT_FALSE(shared->IsPackLoaded());
}

TEST_F(Resources, NobodyIsCalledForADestroyedOwnerOrAnUnreadableConfiguration) {
    AddPack("pack");
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    Service->LoadResource<TextAsset>("text@pack", [](auto) { ADD_FAILURE(); }, owner.Get());
    // The load still has a frame to wait for, so the owner is gone before the callback is due.
    owner->DestroyImmediate();
    // A failed configuration calls nobody, whereas a failed sprite load calls back with null.
    Service->LoadConfiguration("text@pack", [](auto) { ADD_FAILURE(); });
    EXPECT_THAT(FailureOf(Service->LoadConfiguration("text@pack")), Mentions("FormatException"));
}

TEST_F(Resources, ACleanWaitsForTheLoadsInFlight) {
    const auto kept = AddPack("kept");
    const auto slow = AddPack("slow");
    Await(Packs->RegisterNotUnloadablePackName("kept"));
    // A fresh promise stays pending until Resolve, which keeps this load in flight while the clean
    // is requested.
    slow->Arrival = {};
    bool usable = false;
    bool cleaned = false;
    Packs->LoadPack("slow").Done([&](const Ref<ResourcePack>& pack) { usable = pack->IsPackLoaded(); });
    Packs->FreeMemory(false, [&] { cleaned = true; });
    EXPECT_TRUE(kept->IsPackLoaded());
    slow->Arrival.Resolve();
    // Nothing is awaited after Resolve, so that call itself has to run both callbacks.
    EXPECT_TRUE(usable && cleaned);
    EXPECT_FALSE(kept->IsPackLoaded());
}

TEST_F(Resources, TheCachedPolicyEvictsTheOldestIdlePacksAndTheManualOneNone) {
    const std::vector<Ref<FakePack>> packs = {New<FakePack>(60), New<FakePack>(50), New<FakePack>(40)};
    const auto use = [&](IResourcePackService& policy) {
        for (const auto& pack : packs) {
            Await(policy.Load(pack));
            policy.TryUnload(pack);
        }
    };
    const auto loaded = [&] {
        return std::array{packs[0]->IsPackLoaded(), packs[1]->IsPackLoaded(), packs[2]->IsPackLoaded()};
    };
    CachedResourcePackService cached;
    cached.Init(100);
    use(cached);
    // With room for 100, the 60 fits, adding 50 makes 110 and evicts the 60, and 50 + 40 = 90
    // fits, so the last two remain.
    EXPECT_EQ(loaded(), (std::array{false, true, true}));
    cached.Clean(false);
    EXPECT_EQ(loaded(), (std::array{false, false, false}));
    ManualResourcePackService manual;
    use(manual);
    EXPECT_EQ(loaded(), (std::array{true, true, true}));
}

TEST_F(Resources, ReadsOneLanguageOfATranslationFile) {
    Get<L10nLoader>()->LoadEmbededLangs();
    Get<L10nLoader>()->LoadEmbededLang("Config/sampleTexts", Lang::RU);
    // A missing translation gives an empty list and an empty text a list of one empty string, so
    // the checks below can tell them apart.
    const auto forms = [this](Lang lang, const QString& key) {
        const Translation* translation = Get<TranslationRepository>()->GetTranslation(lang, key);
        return translation ? translation->Forms : QStringList();
    };
    EXPECT_EQ(forms(Lang::RU, "sampleHello"), QStringList{"Привет"});
    EXPECT_EQ(forms(Lang::RU, "sampleEmpty"), QStringList{""});
    EXPECT_EQ(forms(Lang::RU, "sampleKeys"), QStringList({"ключ", "ключа", "ключей"}));
    EXPECT_EQ(forms(Lang::RU, "sampleReady"), QStringList{"готов"});
    EXPECT_EQ(forms(Lang::EN, "sampleHello"), QStringList());
}

} // namespace
} // namespace Taleon
