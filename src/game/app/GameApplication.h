#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Taleon {

class DialogManager;
class L10nLoader;
class ResourcePackManager;
class ScreenManager;
struct SpentTimeEvent;
template <class Message>
class Publisher;

/// The first thing to wake in the game's one scene: it builds the service container, opens the welcome screen and logs
/// the failures that nobody caught. It lives until the game quits or restarts.
class GameApplication final : public Component {
public:
    static constexpr auto SCENE_NAME = "Main";

    static void Describe(Injections<GameApplication>& d);

    /// What the program does once its window is open.
    static void Launch();
    /// Starts over from nothing. Every service and screen is gone when this returns, and no waiting task resumes: the
    /// caller should only return.
    static void Restart();
    /// Shows an error alert with that message, and restarts once the reader has closed it.
    static Task<> AlertAndRestart(QString message, QString title = "#error");

private:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void InitApp();
    void HandleTaskException(const std::exception_ptr& failure);

    Ref<ScreenManager> _screenManager;
    Ref<L10nLoader> _l10nLoader;
    Ref<ResourcePackManager> _packManager;
    Ref<Publisher<SpentTimeEvent>> _spentTimePublisher;
    bool _alertingOfDownload = false;
};

namespace UpdateAppInfo {

/// Opens the game's page in the platform's store.
void GoToStore();

} // namespace UpdateAppInfo

} // namespace Taleon
