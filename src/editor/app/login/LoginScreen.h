#pragma once

#include "ui/Controller.h"

namespace Taleon::Editor {

class LogoPanel;
class UserService;

/// The editor's first screen: the logo while the start-up runs, then the login, silent with the stored pair or
/// through the login dialog, and then the book screen. After a logout it opens without the start-up.
class LoginScreen final : public Component {
public:
    static constexpr auto CONNECTING = "Подключение";

    static void Describe(Describer<LoginScreen>& d);
    void Init(bool needLoad);

    void OnProgress(float progress, const QString& taskName);
    void OnDownloadSize(float size);
    void OnChangeTask(const QString& taskName, const QString& taskTitle, int taskIndex);
    void ShowLoginDialog();

    const Ref<LogoPanel>& Logo() const { return _logoPanel; }

private:
    void Start() override;
    Task<> CreateLogo();
    Task<> Load();
    Task<> TryLogin();
    void LogInAfterTheAlert();
    /// What the logo says when the start-up stopped: no dialog and no text of the editor can show then.
    static QString DescribeStop(const QString& taskName);

    IoCProvider<DialogManager> _dialogManager;
    Ref<UIService> _uiService;
    Ref<ScreenStructureManager> _structure;
    Ref<UserService> _userService;
    Ref<ScreenManager> _screenManager;
    Ref<IL10nService> _translator;
    Ref<LogoPanel> _logoPanel;
    bool _needLoad = false;
    float _downloadSize = 0;
};

} // namespace Taleon::Editor
