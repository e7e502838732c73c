/*
 * Finds a configuration embedded in the program or downloads one as a batch of a single item, and
 * turns the local clock into ticks.
 */
#include "resources/download/ConfigSources.h"

#include "core/config/Configuration.h"
#include "platform/async/FrameClock.h"
#include "platform/storage/Embedded.h"
#include "platform/storage/Files.h"
#include "resources/download/AssetLoader.h"

namespace Taleon::ConfigSources {

namespace {

constexpr auto ITEM = "config";

} // namespace

Ref<Configuration> BuiltIn(const QString& path) {
    const std::optional<QString> file = Embedded::Find(path, {"xml"});
    return file ? Configuration::Parse(Files::ReadAll(*file)) : nullptr;
}

qint64 LocalTicks() {
    constexpr qint64 MS_BEFORE_1970 = 62'135'596'800'000;
    const qint64 localMs = FrameClock::NowMs() + FrameClock::UtcNow().toLocalTime().offsetFromUtc() * 1000LL;
    // A millisecond holds 10,000 steps: 1 ms past local midnight on 1 January 1970 gives
    // 621,355,968,000,010,000.
    return (localMs + MS_BEFORE_1970) * 10'000;
}

Task<Ref<Configuration>> Download(Ref<AssetLoader> loader, QString url, Action<bool> onRetry) {
    // Without StopAtError a failed download would end the load normally, and the awaiting caller
    // would not see the failure.
    const AssetLoadResult result =
        co_await loader->AddConfig(ITEM, url)->AppendRandomParam(false)->OnRetry(onRetry)->StopAtError(true)->Load();
    co_return result.GetConfig(ITEM);
}

} // namespace Taleon::ConfigSources
