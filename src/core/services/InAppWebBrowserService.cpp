/*
 * Opens web pages in the phones' in-app browser or, on other platforms, through
 * Application::OpenUrl; the module picks the service when the singleton is made. The in-app
 * service keeps the two callbacks of the current page between OpenUrl and the event that ends it.
 * A page message and a close by the user each take one callback and drop the other.
 */
#include "core/services/InAppWebBrowserService.h"

#include "core/logging/LoggerFactory.h"
#include "platform/async/FrameClock.h"
#include "platform/device/Application.h"
#include "platform/vendors/browser/InAppBrowser.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("FakeInAppWebBrowserService");

Ref<IInAppWebBrowserService> CreateWebBrowserService(SceneObject& host) {
    if (Application::IsMobilePlatform()) {
        return host.AddComponent<InAppWebBrowserService>();
    }
    return host.AddComponent<FakeInAppWebBrowserService>();
}

} // namespace

void InAppWebBrowserService::Awake() {
    _browser = SceneObject::Create("InAppBrowserBridge", Owner())->AddComponent<InAppBrowser>();
    _browser->OnPageMessage.Subscribe(this, &InAppWebBrowserService::OnPageMessage);
    _browser->OnClosed.Subscribe(this, &InAppWebBrowserService::OnBrowserClosed);
}

void InAppWebBrowserService::OpenUrl(const QString& url, Action<QString> onJsCallback, Action<> onUserCloseCallback) {
    // Both callbacks are in place before the page opens, so an event raised during Open finds
    // them. A second OpenUrl replaces those of the page before it.
    _onJsCallback = std::move(onJsCallback);
    _userCloseCallback = std::move(onUserCloseCallback);
    _browser->Open(url);
}

bool InAppWebBrowserService::IsBrowserOpened() const {
    return _browser->IsOpen();
}

Promise<> InAppWebBrowserService::ClearCache() {
    const Promise<> cleared;
    // The lambda holds its own copy of the promise, which shares its state with the one returned;
    // resolving the copy resolves the caller's.
    Timer::Once(this, WAIT_FOR_CACHE_CLEARED_SECONDS, [cleared] { cleared.Resolve(); });
    return cleared;
}

void InAppWebBrowserService::OnPageMessage(const QString& message) {
    // Closed first, so that the callback may open the next page.
    const Action<QString> callback = std::exchange(_onJsCallback, {});
    // Dropped before Close: if closing raises OnClosed, OnBrowserClosed finds no callback and the
    // program's own close is not reported as the user's.
    _userCloseCallback = {};
    _browser->Close();
    if (callback) {
        callback(message);
    }
}

void InAppWebBrowserService::OnBrowserClosed() {
    _onJsCallback = {};
    // The field is emptied before the call, so the callback may call OpenUrl again without its new
    // close callback being wiped afterwards.
    if (const Action<> callback = std::exchange(_userCloseCallback, {})) {
        callback();
    }
}

void FakeInAppWebBrowserService::OpenUrl(const QString& url, Action<QString> /*onJsCallback*/,
                                         Action<> /*onUserCloseCallback*/) {
    Application::OpenUrl(url);
}

bool FakeInAppWebBrowserService::IsBrowserOpened() const {
    LOG->Warn("Method [IsBrowserOpened()] not supported on Standalone version");
    return false;
}

Promise<> FakeInAppWebBrowserService::ClearCache() {
    LOG->Warn("Method [ClearCache()] not supported on Standalone version");
    // Resolved at once, so code that waits for the cache goes on without the phones' delay.
    return Promise<>::Resolved();
}

void InAppWebBrowserModule::Configure(IoCContainer& container) {
    // The service becomes a component of the container's owner. The lambda holds the container by
    // reference, so the container must still exist when it runs.
    container.RegisterSingleton<IInAppWebBrowserService>(
        [&container] { return CreateWebBrowserService(*container.Owner()); });
}

} // namespace Taleon
