#pragma once

#include "core/ioc/IoCContainer.h"
#include "platform/async/Promise.h"

namespace Taleon {

class InAppBrowser;

/// Shows a web page inside the game and passes back the one message that the page sends.
class IInAppWebBrowserService {
public:
    virtual ~IInAppWebBrowserService() = default;

    /// At most one of the callbacks runs, once: the page's message also closes the browser.
    virtual void OpenUrl(const QString& url, Action<QString> onJsCallback = {}, Action<> onUserCloseCallback = {}) = 0;
    virtual bool IsBrowserOpened() const = 0;
    virtual Promise<> ClearCache() = 0;
};

/// The phones' in-app browser. It shows one page at a time.
class InAppWebBrowserService final : public Component, public IInAppWebBrowserService {
public:
    static constexpr float WAIT_FOR_CACHE_CLEARED_SECONDS = 5;

    void OpenUrl(const QString& url, Action<QString> onJsCallback = {}, Action<> onUserCloseCallback = {}) override;
    bool IsBrowserOpened() const override;
    /// The browser does not say when it has finished, so this resolves after a fixed wait.
    Promise<> ClearCache() override;

private:
    void Awake() override;
    void OnPageMessage(const QString& message);
    void OnBrowserClosed();

    Ref<InAppBrowser> _browser;
    Action<QString> _onJsCallback;
    Action<> _userCloseCallback;
};

/// For desktops: opens the system's browser and never calls back.
class FakeInAppWebBrowserService final : public Component, public IInAppWebBrowserService {
public:
    void OpenUrl(const QString& url, Action<QString> onJsCallback = {}, Action<> onUserCloseCallback = {}) override;
    bool IsBrowserOpened() const override;
    Promise<> ClearCache() override;
};

/// Binds the browser that suits the platform.
class InAppWebBrowserModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
