/*
 * Registers two singletons: a VigiloClient built from the game's configuration, and the
 * IBundleMetrics through which the bundle loader reports to that same client. BundleMetrics
 * resolves the client while it is being constructed, so that can be the moment when
 * CreateVigiloClient runs. A failed set-up costs only the metrics, since callers still get a
 * client, just one without senders.
 */
#include "game/analytics/metrics/MonitoringModule.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "game/analytics/metrics/InfluxUdp.h"
#include "game/base/config/GameConfig.h"
#include "platform/device/Application.h"
#include "platform/device/SystemInfo.h"
#include "resources/bundles/BundleLoaderServices.h"

namespace Taleon {

namespace {

using namespace Vigilo;

const auto LOG = LoggerFactory::GetLogger("MonitoringModule");

QString PlatformName() {
    switch (Application::Platform()) {
    case RuntimePlatform::ANDROID: return "Android";
    case RuntimePlatform::IOS: return "IPhonePlayer";
    // Desktop leaves the switch for the last return, which also answers for a value outside the
    // enum.
    case RuntimePlatform::DESKTOP: break;
    }
    return "LinuxPlayer";
}

Ref<VigiloClient> CreateVigiloClient() {
    const Ref<GameConfig> config = AppContext::Resolve<GameConfig>();
    const auto client = New<VigiloClient>();
    try {
        // The OS tag keeps the text before the first slash, trimmed: "Android OS 13 / API-33"
        // becomes "Android OS 13", and a text without a slash stays whole.
        client->Configure({.Active = config->VigiloActive(),
                           .Project = "taleon",
                           .Tags = {{"buildName", config->Build()},
                                    {"version", config->Version()},
                                    {"platform", PlatformName()},
                                    {"deviceModel", SystemInfo::DeviceModel()},
                                    {"graphicDeviceModel", SystemInfo::GraphicsDeviceName()},
                                    {"OS", SystemInfo::OperatingSystem().section('/', 0, 0).trimmed()}},
                           .Senders = {[host = config->VigiloClientHost(), port = config->VigiloClientPort()] {
                               // Host and port are captured by value because the client keeps this
                               // factory in its stored configuration.
                               return New<InfluxUdpPointSender>(host, port);
                           }}});
    } catch (const Exception& failure) {
        LOG->Warn("No metrics will be sent", failure);
    }
    return client;
}

/// The client, as the bundle loader sees it.
class BundleMetrics final : public IBundleMetrics {
public:
    void SendError(const QString& type, const QString& message, const OrderedMap<QString, QString>& fields) override {
        // The builder must be copied into a local: Message returns a reference into the temporary
        // made by Error, which is gone after this statement.
        PointBuilder error = _client->Error(type).Message(message);
        for (const auto& [name, value] : fields) {
            error.Field(name, value);
        }
        error.Send();
    }
    void SendPoint(const QString& name, int value) override { _client->Point(name).Field("value", value).Send(); }

private:
    Ref<VigiloClient> _client = AppContext::Resolve<VigiloClient>();
};

} // namespace

void MonitoringModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<VigiloClient>(CreateVigiloClient);
    container.RegisterSingleton<IBundleMetrics, BundleMetrics>();
}

} // namespace Taleon
