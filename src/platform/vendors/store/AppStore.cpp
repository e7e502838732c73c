#include "platform/vendors/store/AppStore.h"

#include "platform/device/Application.h"
#include "platform/vendors/store/StandInStore.h"

namespace Taleon {

namespace {

QString& Environment() {
    static QString environment;
    return environment;
}

} // namespace

Task<> Purchasing::InitializeServices(const QString& environment) {
    Environment() = environment;
    return {};
}

AppStore Purchasing::PlatformAppStore() {
    switch (Application::Platform()) {
    case RuntimePlatform::ANDROID: return AppStore::GOOGLE_PLAY;
    case RuntimePlatform::IOS: return AppStore::APPLE_APP_STORE;
    default: return AppStore::NOT_SPECIFIED;
    }
}

Ref<IStore> Purchasing::OpenStore(AppStore store) {
    return New<StandInStore>(store, Environment());
}

QString Purchasing::InstallerName() {
    return qEnvironmentVariable("TALEON_INSTALLER");
}

} // namespace Taleon
