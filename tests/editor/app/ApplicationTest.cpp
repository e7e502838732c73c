#include "core/config/Configuration.h"
#include "editor/app/EditorApplication.h"
#include "editor/app/EditorContextBootstrap.h"
#include "editor/app/bootstrap/EditorConfigTasks.h"
#include "editor/base/config/EditorConfig.h"
#include "editor/support/EditorTest.h"
#include "ui/UIService.h"
#include "ui/dialogs/DialogController.h"

namespace Taleon::Editor {
namespace {

using Failures = EditorTest;

TEST_F(Failures, ThatReachNobodyAreLoggedByTheirKind) {
    Allow("Open dialog error");
    Allow("A task failed");
    Allow("Unhandled promise exception");
    const auto count = [this](const QString& text) { return Log().count(text); };
    EditorApplication::HandleAwaitableException(std::make_exception_ptr(UICreateCanceledException("gone")));
    EditorApplication::HandleAwaitableException(std::make_exception_ptr(OperationCanceledException("stop")));
    EditorApplication::HandlePromiseException(std::make_exception_ptr(DialogOpenException("broken")));
    // A null exception pointer must be logged as well. It cannot simply be rethrown to learn its
    // kind, because rethrowing null is undefined.
    EditorApplication::HandlePromiseException(nullptr);
    EditorApplication::HandleAwaitableException(std::make_exception_ptr(Exception("lost")));
    // A dialog whose creation was cancelled leaves no trace, while a cancelled operation gets one
    // line at info level.
    EXPECT_EQ(count("gone"), 0);
    EXPECT_EQ(count("[INFO]|EditorApplication|Operation canceled"), 1);
    EXPECT_EQ(count("[ERROR]|EditorApplication|Open dialog error"), 1);
    EXPECT_EQ(count("[ERROR]|EditorApplication|Unhandled promise exception"), 1);
    EXPECT_EQ(count("[ERROR]|EditorApplication|A task failed, and nobody awaited it"), 1);
}

class EditorConfiguration : public EditorTest {
protected:
    /// The editor's container alone, without its screens and their start-up.
    EditorConfiguration() { SceneObject::Create("Editor")->AddComponent<EditorContextBootstrap>(); }

    static Ref<EditorConfig> Configured(const char* xml) {
        const Ref<EditorConfig> config = Get<EditorConfig>();
        config->Init(Configuration::Parse(xml));
        return config;
    }
};

TEST_F(EditorConfiguration, DerivesItsServersFromWhatItHas) {
    const auto plain = Configured(
        "<config><resourcesUrl>http://r</resourcesUrl><appTypeId>desktop</appTypeId><version>2.1</version></config>");
    // With only resourcesUrl set, the mirror and both editor servers fall back to it.
    for (const QString& server :
         {plain->ResourcesMirrorUrl(), plain->EditorResourcesUrl(), plain->EditorResourcesMirrorUrl()}) {
        EXPECT_EQ(server, "http://r");
    }
    EXPECT_EQ(plain->EditorBundlesUrl(), "http://r/editor/bundles/desktop");
    EXPECT_EQ(plain->GameBundlesMirrorUrl(), "http://r/bundles/desktop");
    EXPECT_EQ(plain->MetaDescriptorsUrl(), "http://r/meta");
    EXPECT_EQ(plain->Stage(), "unknown");

    const auto production =
        Configured("<config><production>true</production><resourcesUrl>http://r</resourcesUrl><resourcesMirrorUrl>"
                   "http://m</resourcesMirrorUrl><editorResourcesUrl>http://e</editorResourcesUrl><appTypeId>desktop"
                   "</appTypeId><version>2.1</version></config>");
    // In production the editor's bundles lie under the configured version, 2.1, while the game's
    // bundles and the descriptors lie under "current-" and the engine version. Outside production
    // neither folder appears.
    EXPECT_EQ(production->EditorBundlesUrl(), "http://e/2.1/editor/bundles/desktop");
    EXPECT_EQ(production->EditorBundlesMirrorUrl(), "http://m/2.1/editor/bundles/desktop");
    EXPECT_EQ(production->GameBundlesUrl(),
              "http://r/current-" + production->BundlesEngineVersion() + "/bundles/desktop");
    EXPECT_EQ(production->MetaDescriptorsMirrorUrl(),
              "http://m/current-" + production->BundlesEngineVersion() + "/meta");

    // Merging replaces only what the second text contains. The bundle address follows at once, so
    // it must not be kept from the time of Init.
    production->Merge(*Configuration::Parse("<config><editorResourcesUrl>http://x</editorResourcesUrl></config>"));
    EXPECT_EQ(production->EditorBundlesUrl(), "http://x/2.1/editor/bundles/desktop");
    EXPECT_EQ(production->ResourcesUrl(), "http://r");
}

TEST_F(EditorConfiguration, AsksForTheEditorsProfileWithTheBuildOutsideProduction) {
    // The result is not needed: PrepareConfigUrl takes no argument, so it depends on the
    // configuration that was set up in the container here.
    Configured("<config><appTypeId>desktop</appTypeId><build>nightly</build><version>2.1</version></config>");
    const QString url = LoadRemoteEditorConfigTask::PrepareConfigUrl();
    // The build, nightly, is sent in place of the version 2.1. Only the start is compared, because
    // the value after "r=" is not fixed by this test.
    EXPECT_TRUE(url.startsWith(Server().ConfigUrl() + "?profile=editor&platform=desktop&version=nightly&r="))
        << url.toStdString();
}

TEST_F(EditorConfiguration, ProbesBothServersOfAResourceAndTakesTheOneThatHasIt) {
    const QString base = Server().BaseUrl();
    // The bytes of toUtf8 live until the end of this statement, which is long enough for
    // Configured to parse them.
    const auto config = Configured(("<config><resourcesUrl>" + base + "/assets</resourcesUrl><resourcesMirrorUrl>" +
                                    base + "/mirror</resourcesMirrorUrl><appTypeId>desktop</appTypeId></config>")
                                       .toUtf8()
                                       .constData());
    const QString file = "assetBundlesVersions.xml";
    EXPECT_EQ(Await(config->GetResourceUrl(file)), base + "/assets/bundles/desktop/" + file);
    Server().FailHttp("assets/bundles/*", 404);
    EXPECT_EQ(Await(config->GetResourceUrl(file)), base + "/mirror/bundles/desktop/" + file);
    // The first rule still holds, so now both servers answer 404. The result is then an empty
    // string and not an exception.
    Server().FailHttp("mirror/bundles/*", 404);
    EXPECT_EQ(Await(config->GetResourceUrl(file)), "");
}

} // namespace
} // namespace Taleon::Editor
