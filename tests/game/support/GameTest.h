#pragma once

#include "support/ui/AppTest.h"

namespace Taleon {

/// The real application, in English on a fresh device, against a stand-in of its own. Seed the server, call one of the
/// Start functions, and tap. An error record fails the test unless it is allowed; a failed test prints the game's log.
class GameTest : public AppTest {
protected:
    static constexpr auto DEVICE_ID = "phone";

    GameTest();
    ~GameTest() override;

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

    /// Accepts the terms of a first start, which every reader but a Russian one is asked to accept.
    void AcceptTerms();
    /// Closes every dialog, and those that follow them, without tapping anything.
    void CloseDialogs();
    /// Moves the date on the device and on the server, and steps one frame. Timers do not run for that long: see Step.
    void SkipTime(qint64 seconds);

    template <class T, class... Args>
    Ref<T> OpenDialog(Args&&... args) {
        Dialogs()->ShowModal<T>(std::forward<Args>(args)...);
        return WaitForDialog<T>();
    }
    /// The texts at and below the first active object of that path, one a line.
    QString TextOf(const QString& path);
    static QString Plural(const QString& text, int count, const Substitutions& substitutions = {}) {
        return Get<IL10nService>()->Plural(text, count, substitutions);
    }
    /// The first number in a text, read as the interface language writes numbers; NaN for none.
    static double NumberIn(const QString& text);
    /// The start-up tasks that have begun since the last launch or restart.
    const QStringList& StartedTasks() const { return _startedTasks; }

private:
    bool FollowStartUp();

    WeakRef<IoCContainer> _followed;
    QStringList _startedTasks;
    bool _startedUp = false;
};

} // namespace Taleon
