#include "game/base/config/GameConfig.h"
#include "game/GameServicesTest.h"
#include "game/base/config/DescriptorAccess.h"
#include "game/base/config/descriptors/AdDiamondsDescriptor.h"
#include "game/base/config/descriptors/InappDescriptor.h"
#include "game/base/config/descriptors/KeysDescriptor.h"
#include "game/base/config/descriptors/ReferralDescriptor.h"
#include "resources/descriptors/DescriptorLoader.h"

namespace Taleon {

namespace {

// Stops after Init, so a test that needs merged values calls Merge itself, and WaitMerge stays
// incomplete until then.
Ref<GameConfig> ConfigOf(const char* xml) {
    const auto config = New<GameConfig>();
    config->Init(Configuration::Parse(xml));
    return config;
}

TEST(GameConfig, DerivesItsUrlsFromTheMergedTree) {
    const auto config = ConfigOf(R"(<config resourcesUrl="http://a" appTypeId="ios"/>)");
    // No mirror is configured yet, so the main address takes its place.
    EXPECT_EQ(config->BundlesMirrorUrl(), "http://a/bundles/ios");
    EXPECT_FALSE(config->WaitMerge().IsCompleted());

    config->Merge(Configuration::Parse(R"(<config production="true" resourcesMirrorUrl="http://b"/>)"));
    // The base tree's address and ios outlive the merge, while production adds the current-1 part.
    // The mirror now has its own host, as the next check shows.
    EXPECT_EQ(config->BundlesUrl(), "http://a/current-1/bundles/ios");
    EXPECT_EQ(config->MetaDescriptorsMirrorUrl(), "http://b/current-1/meta");
    EXPECT_TRUE(config->WaitMerge().IsCompleted());
}

TEST(GameConfig, EachMergeListsTheActiveAccountsAnew) {
    const auto config = ConfigOf(R"(<config deviceSecret="s"/>)");
    // Only an entry with both a name and active="true" counts: vk lacks the flag and the third
    // entry lacks a name. Google is recognised in spite of its capital letter.
    config->Merge(Configuration::Parse(R"(<config><auth><activeAccounts><account name="device" active="true"/>
        <account name="vk"/><account active="true"/><account name="Google" active="true"/></activeAccounts></auth></config>)"));
    EXPECT_EQ(config->ActiveAccountTypes(), (std::vector{AccountType::DEVICE, AccountType::GOOGLE}));
    EXPECT_EQ(config->AuthConfiguration()->GetString("device.secretKey"), "s");

    const auto unknown = Configuration::Parse(
        R"(<config><auth><activeAccounts><account name="pigeon" active="true"/></activeAccounts></auth></config>)");
    EXPECT_THROW(config->Merge(unknown), ArgumentException);
    // The old list is gone even though the merge failed, so accounts of an earlier merge can't
    // linger.
    EXPECT_TRUE(config->ActiveAccountTypes().empty());
}

TEST(GameConfig, RequiredSectionsFailWhenTheyAreMissing) {
    const auto config = ConfigOf("<config/>");
    // Init accepts the empty tree; it is the access to a required section that throws.
    EXPECT_THROW(config->Billing(), Exception);
    EXPECT_THROW(config->StartCoversConfig(), Exception);
    EXPECT_THROW(config->AuthConfiguration(), Exception);
    EXPECT_THROW(config->AdProviderType(), Exception);
    EXPECT_THROW(config->AdConfig(), Exception);
}

TEST(GameConfig, AdsInAChapterFollowTheHighestLevelReached) {
    // The levels stand out of order, and two blocks share a name. Level 1 is below every minLevel
    // and gives 0, level 9 still falls under minLevel 2 and gives 1, and level 10 gives 4 because
    // the later block overrides the 3 of the first.
    const auto config = ConfigOf(R"(<config><adGeneral><blocks>
        <block name="chapter"><level minLevel="10" adCount="3"/><level minLevel="2" adCount="1"/></block>
        <block name="chapter"><level minLevel="10" adCount="4"/></block></blocks></adGeneral></config>)");
    for (const auto [level, ads] : {std::pair{1, 0}, {2, 1}, {9, 1}, {10, 4}}) {
        EXPECT_EQ(config->AdGeneral().GetAdCountInChapter(level), ads) << level;
    }
}

using ServedConfig = GameServicesTest;

TEST_F(ServedConfig, HasEverySectionThatTheGameRequires) {
    const auto config = Get<GameConfig>();
    EXPECT_THAT(config->ActiveAccountTypes(), testing::Contains(AccountType::DEVICE));
    EXPECT_THAT(config->StartCoversConfig().StartCoversEn, testing::Contains("Lighthouse"));
    EXPECT_FALSE(config->Billing().StoreType.isEmpty());
    EXPECT_FALSE(config->FakeAuth());
    EXPECT_NO_THROW(config->AdProviderType());
    EXPECT_NO_THROW(config->AdConfig());
}

TEST_F(ServedConfig, AResourceIsTakenFromTheServerThatHasIt) {
    const auto config = Get<GameConfig>();
    const QString file = "assetBundlesVersions.xml";
    EXPECT_EQ(Await(config->GetResourceUrl(file)), config->BundlesUrl() + '/' + file);
    // Makes the main address fail, so the same file has to come from the mirror. A file found on
    // neither gives an empty string, not an exception.
    Server().FailHttp("assets/*");
    EXPECT_EQ(Await(config->GetResourceUrl(file)), config->BundlesMirrorUrl() + '/' + file);
    EXPECT_EQ(Await(config->GetResourceUrl("nowhere")), "");
}

TEST_F(ServedConfig, DescriptorsAreThereOnceTheyAreLoaded) {
    const auto descriptors = Get<DescriptorAccess>();
    // Asking too early throws instead of handing out an empty descriptor.
    EXPECT_THROW(descriptors->KeysDescriptor(), Exception);

    const auto loader = SceneObject::Create("Loader")->AddComponent<DescriptorLoader>();
    // The loader has to be configured before Load. It fills the same registry object that the
    // container holds, which is how the DescriptorAccess obtained earlier comes to see the result.
    DescriptorAccess::ConfigureLoader(*loader);
    Await(loader->Url(Get<GameConfig>()->DescriptorsUrl())->Registry(Get<DescriptorRegistry>())->Load());

    EXPECT_EQ(descriptors->KeysDescriptor()->DelayInSec, 1800);
    EXPECT_EQ(descriptors->AdDiamondsDescriptor()->Awards, (std::vector{1, 2, 3}));
    EXPECT_GT(descriptors->ReferralDescriptor()->PaymentAward.Diamonds, 0);
    EXPECT_EQ(descriptors->DiamondInappDescriptors().size(), 6U);
    EXPECT_EQ(descriptors->DailyPassInappDescriptor()->Id, "com.corvana.taleon.dailypass");
}

} // namespace

} // namespace Taleon
