#pragma once

#include "core/bootstrap/BootstrapPipeline.h"
#include "core/ioc/Injection.h"
#include "game/app/bootstrap/BootstrapHost.h"
#include "platform/scene/Component.h"

namespace Taleon {

struct DeviceInfoEvent;
struct FilterEvent;
template <class Message>
class Publisher;

/// Runs one of the start-up's four lists of tasks. Add it to an object that lives as long as the run should, set its
/// callbacks, and await a list; it removes itself afterwards.
class GameBootstrap final : public Component {
public:
    static void Describe(Injections<GameBootstrap>& d);

    /// The cold start. It passes a failure on.
    Task<> Load();
    /// Logs in again and refills the player's data, with `draft` the bundles too. It passes a failure on.
    Task<> Reload(bool draft);
    /// These two only log a failure: the game can go on without new pictures.
    Task<> LoadOnlyCovers();
    Task<> LoadOnlyGameNews();

    BootstrapCallbacks& Callbacks() { return _host; }
    /// With the number of tasks.
    Event<int>& OnFilledPipeline() { return _pipeline->OnFilledPipeline; }
    /// With the name, the title and the position of the task that starts.
    Event<QString, QString, int>& OnChangeTask() { return _pipeline->OnChangeTask; }

private:
    /// Those tasks that need the host get it before their other arguments.
    template <class T, class... Args>
    void Add(Args... args) {
        if constexpr (std::is_constructible_v<T, BootstrapHost, Args...>) {
            _pipeline->Add(New<T>(_host, args...));
        } else {
            _pipeline->Add(New<T>(args...));
        }
    }

    void Awake() override;
    Task<> Run();
    Task<> RunAndGoOn();

    Ref<Publisher<DeviceInfoEvent>> _devicePublisher;
    Ref<Publisher<FilterEvent>> _funnelPublisher;
    Ref<BootstrapPipeline> _pipeline = New<BootstrapPipeline>();
    BootstrapHost _host;
};

} // namespace Taleon
