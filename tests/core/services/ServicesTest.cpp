/*
 * Tests services that live as components on a scene object: the in-app browser, the console, deep
 * links, device info and the exception log. Callbacks append to the shared _heard list, and
 * comparing the whole list also catches an extra call or a wrong order. The browser tests talk to
 * the stub server, whose answers must be set before the page is opened.
 */
#include "core/api/StubServer.h"
#include "core/device/DeviceInfoService.h"
#include "core/logging/ExceptionHandler.h"
#include "core/logging/LogLines.h"
#include "core/services/BrowserService.h"
#include "core/services/ConsoleService.h"
#include "core/services/DeepLinkService.h"
#include "core/services/InAppWebBrowserService.h"
#include "platform/base/Failures.h"
#include "platform/scene/Scene.h"

namespace Taleon {
namespace {

using testing::ElementsAre;

class Services : public StubServerTest {
protected:
    Ref<SceneObject> _host = SceneObject::Create("host");
    QStringList _heard;
};

class InAppBrowsing : public Services {
protected:
    InAppBrowsing() {
        // The first answer is the payment page, the second the receipt that the tap on its link
        // loads.
        _server.Answers = {
            {R"(<h1>Test payment</h1><p>60 diamonds</p><a id="pay" href="/pay?a=1&amp;b=2">Pay</a>)", 200, "text/html"},
            {R"(<script id="message">receipt</script>)", 200, "text/html"}};
        _browser->OpenUrl(
            _server.Url(), [this](const QString& message) { _heard << message; }, [this] { _heard << "closed"; });
    }

    // This initializer runs after the base class has made _host and before the constructor body,
    // so the body may already call OpenUrl.
    Ref<InAppWebBrowserService> _browser = _host->AddComponent<InAppWebBrowserService>();
};

TEST_F(InAppBrowsing, ThePagesMessageClosesTheBrowserWithoutTheCloseCallback) {
    WaitFor("pay");
    Shot("in-app-browser");
    Tap("pay");
    EXPECT_TRUE(StepUntil([this] { return !_browser->IsBrowserOpened(); }));
    // The "&amp;" of the link arrives decoded, as a plain "&".
    EXPECT_THAT(_server.Paths(), ElementsAre("/", "/pay?a=1&b=2"));
    EXPECT_THAT(_heard, ElementsAre("receipt"));
}

TEST_F(InAppBrowsing, TheUserMayCloseIt) {
    Tap("CloseBrowserButton");
    EXPECT_FALSE(_browser->IsBrowserOpened());
    EXPECT_THAT(_heard, ElementsAre("closed"));
}

TEST_F(Services, APhoneHasNoEmbeddedBrowser) {
    EXPECT_THROW(_host->AddComponent<BrowserService>()->CreateForUI("about:blank"), Exception);
}

TEST_F(Services, TheConsoleIsBuiltOnceAndItsNoticesArePassedOn) {
    struct Console : Component, IDebugConsole {};
    struct Template : ObjectTemplate {
        Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent) const override {
            return SceneObject::Create("console", parent)->AddComponent<Console>()->Owner();
        }
    };
    const auto service = _host->AddComponent<IngameConsoleService>(New<Template>());
    service->OnShow.Subscribe(this, [this] { _heard << "shown"; });
    service->Create();
    // A second console would raise the child count checked below to 2.
    service->Create();

    ASSERT_EQ(_host->ChildCount(), 1);
    _host->GetComponentInChildren<Console>()->OnLogWindowShown();
    EXPECT_THAT(_heard, ElementsAre("shown"));
}

TEST_F(Services, ADeepLinkReachesTheHandlersOfItsScheme) {
    const auto links = _host->AddComponent<DeepLinkService>();
    links->AddListener("vk1", this, [this](const QString& url) { _heard << url; });
    // The last link alone has the listener's exact scheme before "://". The others are empty, a
    // bare scheme, a scheme in capitals, and one with "vk1:" further on.
    for (const char* url : {"", "vk1", "VK1://x", "other://vk1:", "vk1://authorize#a:b"}) {
        links->OnCorvanaDeepLinkURLOpened(url);
    }
    EXPECT_THAT(_heard, ElementsAre("vk1://authorize#a:b"));
}

TEST_F(Services, DeviceInfoDescribesTheWindow) {
    Screen::Resize(540, 810);
    // 810 less the insets 20 and 40 leaves a height of 750, and the vertical offset is the bottom
    // inset. 540 by 810 reduces to 2x3.
    Screen::SetSafeAreaInsets({.Bottom = 20, .Top = 40});
    const Device::DeviceInfo info;
    EXPECT_EQ(info.AspectRatio, "2x3");
    EXPECT_TRUE(
        info.ToString().contains("screenSafeAreaHeight=750, screenSafeAreaOffsetX=0, screenSafeAreaOffsetY=20,"));
    EXPECT_EQ(AspectRatioUtils::GetAspectRatio(1080, 2340), "unknown");
}

TEST_F(Services, UncaughtExceptionsAreFoldedAndWrittenOnceASecond) {
    Allow("disk");
    const auto log = LogLines::Start();
    _host->AddComponent<ExceptionHandler>();
    const auto report = [](int times) {
        while (times-- > 0) {
            // Guard has to stop the exception here, or the first throw would end the loop.
            Failures::Guard([] { throw IOException("disk"); });
        }
    };
    const auto written = [&] {
        return log->Text.count("*Exception* IOException: disk ErrorStackTrace: (empty stacktrace)");
    };

    // Three reports write nothing until a second has passed, then share one line. The next four
    // add just one more, with no step between.
    report(3);
    EXPECT_EQ(written(), 0);
    Step(1.1);
    EXPECT_EQ(written(), 1);
    report(4);
    EXPECT_EQ(written(), 2);
}

} // namespace
} // namespace Taleon
