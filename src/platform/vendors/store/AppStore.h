#pragma once

#include "platform/vendors/store/IStore.h"

namespace Taleon {

enum class AppStore { NOT_SPECIFIED, GOOGLE_PLAY, APPLE_APP_STORE, FAKE };
ENUM_TABLE(AppStore, {NOT_SPECIFIED, "NotSpecified"}, {GOOGLE_PLAY, "GooglePlay"}, {APPLE_APP_STORE, "AppleAppStore"},
           {FAKE, "fake"})

/// The device's purchasing services. Every app store is played by a stand-in that takes no money.
namespace Purchasing {

/// Signs in to the online services of an environment, which the receipts then name.
Task<> InitializeServices(const QString& environment);
AppStore PlatformAppStore();
Ref<IStore> OpenStore(AppStore store);
/// The package that installed this program; empty when none did.
QString InstallerName();

} // namespace Purchasing

} // namespace Taleon
