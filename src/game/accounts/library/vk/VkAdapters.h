#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Promise.h"
#include "platform/vendors/signin/VkSdk.h"

namespace Taleon {

class Configuration;
class DeepLinkService;
class IInAppWebBrowserService;

DECLARE_EXCEPTION(VkException, Exception);

/// The "vk.driver" section. The addresses belong to the deployment.
struct VkConfig {
    QString VkAppId;
    QString VkRedirectUrl;
    QString VkApiVersion;
    /// The authorisation page, and the link that opens VK's iOS application.
    QString AuthUrl;
    QString AppUrl;

    static VkConfig Read(const Configuration& section);

    QString AuthorizationLink(const QString& address, const QStringList& permissions) const;
};

struct VkAuthInfo {
    QString Token;
    QString UserId;
};

/// One way of reaching VK's authorisation. A failed login rejects with `VkException`.
class IVkAdapter : public Object {
public:
    void Configure(const VkConfig& config) { _vkConfig = config; }
    virtual Promise<VkAuthInfo> Auth(QStringList permissions) = 0;
    virtual void Logout() {}

protected:
    VkConfig _vkConfig;
};

/// Through VK's Android application.
class VkAndroidAdapter final : public IVkAdapter {
public:
    Promise<VkAuthInfo> Auth(QStringList permissions) override;
    void Logout() override;

private:
    Ref<VkSdk> _sdk = New<VkSdk>();
};

/// Through the authorisation page inside the game; the page that it redirects to sends "token_userId".
class VkInAppBrowserAdapter final : public IVkAdapter {
public:
    static void Describe(Injections<VkInAppBrowserAdapter>& d);

    Promise<VkAuthInfo> Auth(QStringList permissions) override;
    void Logout() override;

private:
    Ref<IInAppWebBrowserService> _inAppWebBrowser;
};

/// Through VK's iOS application, which answers with a deep link.
class VkIosAdapter final : public IVkAdapter {
public:
    static void Describe(Injections<VkIosAdapter>& d);
    static std::optional<VkAuthInfo> ParseVkAppAuthInfo(const QString& link);

    Promise<VkAuthInfo> Auth(QStringList permissions) override;

private:
    void OnLink(const QString& link);

    Ref<DeepLinkService> _deepLinkService;
    std::optional<Promise<VkAuthInfo>> _attempt;
};

/// Through the system's browser, from which no answer can come back: its login never settles.
class VkStandaloneAdapter final : public IVkAdapter {
public:
    Promise<VkAuthInfo> Auth(QStringList permissions) override;
};

/// Chooses VK's application where it is installed, and else the page inside the game.
class VkAdapterFactory : public Object {
public:
    static void Describe(Injections<VkAdapterFactory>& d);

    void Configure(const Configuration& section) { _vkConfig = VkConfig::Read(section); }
    Ref<IVkAdapter> GetAdapter() const;

private:
    IoCProvider<VkAndroidAdapter> _vkAndroidAdapter;
    IoCProvider<VkInAppBrowserAdapter> _vkInAppBrowserAdapter;
    VkConfig _vkConfig;
};

} // namespace Taleon
