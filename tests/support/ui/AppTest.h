#pragma once

#include "core/ioc/AppContext.h"
#include "core/ioc/IoCContainer.h"
#include "support/SceneTest.h"
#include "support/StandIn.h"
#include "ui/Controller.h"

#include <optional>

namespace Taleon {

/// The real program off screen, against a stand-in of its own. An error record fails the test unless it is allowed; a
/// failed test prints the end of the program's log. The game's and the editor's fixtures derive from it.
class AppTest : public SceneTest {
protected:
    /// `program` names it in the printed log ("game"); a dialog is waited for `dialogSeconds` unless told otherwise.
    AppTest(QString program, double dialogSeconds);
    ~AppTest() override;

    StandIn& Server() { return _server; }
    const StandIn& Server() const { return _server; }

    /// Quits as a closed window does.
    void Quit();
    /// Prints the log of a failed test and closes the scene, once; the destructor does it if no derived one has.
    void CloseApp();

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
    /// Returns once the dialog has finished opening. For the tour, each dialog is pictured under its class's name.
    template <class T>
    Ref<T> WaitForDialog(std::optional<double> seconds = {}) {
        WaitFor(
            "the dialog " + TypeName<T>(), [] { return HasDialog<T>() && Dialogs()->GetNewestOpenDialog<T>(); },
            seconds.value_or(_dialogSeconds));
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
    /// What the program makes of a "#key".
    static QString Translate(const QString& text, const Substitutions& substitutions = {}) {
        return Get<IL10nService>()->Message(text, substitutions);
    }
    /// Every log record so far, one a line.
    QString Log() const;

    static constexpr double SETTLE_SECONDS = 0.4;

private:
    class LogTap;

    StandIn _server;
    std::shared_ptr<LogTap> _logTap;
    QString _program;
    double _dialogSeconds;
    bool _closed = false;
};

} // namespace Taleon
