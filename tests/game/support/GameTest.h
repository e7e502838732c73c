#pragma once

#include "core/ioc/AppContext.h"
#include "core/ioc/IoCContainer.h"
#include "support/SceneTest.h"
#include "support/StandIn.h"
#include "ui/Controller.h"

namespace Taleon {

class LogTarget;

/// The real application, in English on a fresh device, against a stand-in of its own. Seed the server, call one of the
/// Start functions, and tap. An error record fails the test unless it is allowed; a failed test prints the game's log.
class GameTest : public SceneTest {
protected:
    static constexpr auto DEVICE_ID = "phone";

    GameTest();
    ~GameTest() override;

    StandIn& Server() { return _server; }

    // Before a start.
    /// "admin" and "veteran" are the devices of the stand-in's seeded players.
    static void UseDevice(const QString& deviceId);
    /// Registers this device's player now, for the seeds that need one (GiveOffer, FinishChapters). Gives their id.
    int RegisterReader();
    /// No daily gift and no news.
    void SilenceArrival();

    /// Returns at once, without a step.
    void Launch();
    /// Waits until the start-up's tasks have run; the screen then shows whatever follows them.
    void WaitForStartUp();
    /// A first start: accepts the terms, and returns when the start books are offered.
    void StartAsNewReader();
    /// Goes home, with whatever dialogs greet the reader there. The reader need not have read anything.
    void StartAsReturningReader();
    /// Goes home, with nothing in the way.
    void StartAtHome();
    /// Quits as a closed window does, and starts again on the same device, as far as WaitForStartUp.
    void Relaunch();
    void Quit();

    /// Accepts the terms of a first start, which every reader but a Russian one is asked to accept.
    void AcceptTerms();
    /// Closes every dialog, and those that follow them, without tapping anything.
    void CloseDialogs();
    /// Moves the date on the device and on the server, and steps one frame. Timers do not run for that long: see Step.
    void SkipTime(qint64 seconds);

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
    /// These two return once the dialog has finished opening. For the tour, each dialog is pictured under its
    /// class's name.
    template <class T>
    Ref<T> WaitForDialog() {
        WaitFor("the dialog " + TypeName<T>(), [] { return HasDialog<T>() && Dialogs()->GetNewestOpenDialog<T>(); });
        const Ref<T> dialog = Dialogs()->GetNewestOpenDialog<T>();
        Step(SETTLE_SECONDS);
        Shot(ShortTypeName<T>());
        return dialog;
    }
    template <class T, class... Args>
    Ref<T> OpenDialog(Args&&... args) {
        Dialogs()->ShowModal<T>(std::forward<Args>(args)...);
        return WaitForDialog<T>();
    }
    template <class T>
    void WaitUntilClosed() {
        WaitFor("the dialog " + TypeName<T>() + " to close", [] { return !HasDialog<T>(); });
    }

    /// Whether any text on the screen contains this one.
    static bool Shows(const QString& text) { return VisibleTexts().join('\n').contains(text); }
    void WaitForText(const QString& text);
    /// The texts at and below the first active object of that path, one a line.
    QString TextOf(const QString& path);
    /// What the game makes of a "#key".
    static QString Translate(const QString& text, const Substitutions& substitutions = {}) {
        return Get<IL10nService>()->Message(text, substitutions);
    }
    static QString Plural(const QString& text, int count, const Substitutions& substitutions = {}) {
        return Get<IL10nService>()->Plural(text, count, substitutions);
    }
    /// The first number in a text, read as the interface language writes numbers; NaN for none.
    static double NumberIn(const QString& text);
    /// Every log record so far, one a line.
    QString Log() const;
    /// The start-up tasks that have begun since the last launch or restart.
    const QStringList& StartedTasks() const { return _startedTasks; }

private:
    class LogTap;

    static constexpr double SETTLE_SECONDS = 0.4;

    bool FollowStartUp();

    StandIn _server;
    std::shared_ptr<LogTap> _logTap;
    WeakRef<IoCContainer> _followed;
    QStringList _startedTasks;
    bool _startedUp = false;
};

} // namespace Taleon
