#pragma once

#include "core/ioc/AppContext.h"
#include "core/ioc/IoCContainer.h"
#include "editor/app/users/User.h"
#include "support/SceneTest.h"
#include "support/StandIn.h"
#include "ui/Controller.h"

namespace Taleon::Editor {

/// The real editor off screen, in a 1600 x 900 window, against a stand-in of its own with a fresh data folder. Launch,
/// log in and tap. An error record fails the test unless it is allowed; a failed test prints the editor's log.
class EditorTest : public SceneTest {
protected:
    EditorTest();
    ~EditorTest() override;

    StandIn& Server() { return _server; }

    /// Returns at once, without a step.
    void Launch();
    /// Until the login dialog is open.
    void LaunchToLogin();
    /// Types the role's login and password (both its name in lower case) into the open login dialog, and returns
    /// once the book screen is there.
    void LogIn(UserRole role);
    /// The same, for a login that is to fail: returns once the alert is open.
    void LogInExpectingFailure(UserRole role);
    /// Launches, and logs in as the role.
    void StartAs(UserRole role);
    /// Quits as a closed window does, and launches again on the same data folder.
    void Relaunch();
    void Quit();

    /// What a role's login and password are at the stand-in.
    static QString LoginOf(UserRole role) { return EnumName(role).toLower(); }
    /// Logs in at the stand-in's editor API with a plain HTTP client, and returns the access token.
    QString EditorToken(UserRole role) const;
    /// One plain POST to the editor's API, with a bearer token where one is given.
    StandIn::Reply PostEditorApi(const QString& path, const QString& token, const StandIn::Json& params = {}) const;

    template <class T>
    static Ref<T> Get() {
        return AppContext::Resolve<T>();
    }
    static Ref<DialogManager> Dialogs() { return Get<DialogManager>(); }

    template <class T>
    static bool IsScreen() {
        return AppContext::Container() && Get<ScreenManager>()->CurrentScreenType() == ControllerType::Of<T>();
    }
    template <class T>
    Ref<T> WaitForScreen() {
        WaitFor("the screen " + TypeName<T>(), &IsScreen<T>);
        return Get<ScreenStructureManager>()->ScreenUiContainer()->Parent()->GetComponent<T>();
    }
    template <class T>
    static bool HasDialog() {
        return AppContext::Container() && Dialogs()->HasDialog<T>();
    }
    /// Returns once the dialog has finished opening, and pictures it under its class's name.
    template <class T>
    Ref<T> WaitForDialog(double seconds = 60) {
        WaitFor(
            "the dialog " + TypeName<T>(), [] { return HasDialog<T>() && Dialogs()->GetNewestOpenDialog<T>(); },
            seconds);
        const Ref<T> dialog = Dialogs()->GetNewestOpenDialog<T>();
        Step(SETTLE_SECONDS);
        Shot(ShortTypeName<T>());
        return dialog;
    }
    template <class T>
    void WaitUntilClosed() {
        WaitFor("the dialog " + TypeName<T>() + " to close", [] { return !HasDialog<T>(); });
    }

    /// Whether any text on the screen contains this one.
    static bool Shows(const QString& text) { return VisibleTexts().join('\n').contains(text); }
    void WaitForText(const QString& text, double seconds = 30);
    static QString Translate(const QString& text) { return Get<IL10nService>()->Message(text); }
    /// Every log record so far, one a line.
    QString Log() const;

    static constexpr double SETTLE_SECONDS = 0.4;

private:
    class LogTap;

    void TypeLogin(UserRole role);

    StandIn _server;
    std::shared_ptr<LogTap> _logTap;
};

} // namespace Taleon::Editor
