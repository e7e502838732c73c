#pragma once

#include "platform/async/FrameClock.h"
#include "platform/scene/SceneObject.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Taleon {

/// The scene off screen, with a fresh data folder and the clock stepped by hand. The clock is held while a request or
/// background work is outstanding. A Qt warning, or a failure that reaches nobody, fails the test.
class SceneTest : public testing::Test, public Object {
public:
    static constexpr double FRAME = 1.0 / 60;

    /// Lets game time pass.
    void Step(double seconds = FRAME);
    /// Steps until the condition holds; false when `seconds` of game time were not enough.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 30);
    /// The same, but ends the test with `what` when it never holds.
    void WaitFor(const QString& what, const std::function<bool()>& condition, double seconds = 30);

    /// The task's result or failure.
    template <class T>
    T Await(const Task<T>& task, double seconds = 60) {
        WaitFor("a task", [&] { return task.IsCompleted(); }, seconds);
        return task.GetResult();
    }

    /// The active objects of that name. "Dialog/Title" means a "Title" anywhere below a "Dialog".
    static std::vector<Ref<SceneObject>> FindAll(const QString& path);
    /// The first of them, or null.
    static Ref<SceneObject> Find(const QString& path);
    /// Waits for it to appear.
    Ref<SceneObject> WaitFor(const QString& path, double seconds = 30);
    /// Every text that is on the screen, decoration included, as it is shown but with its tags.
    static QStringList VisibleTexts(const Ref<SceneObject>& below = nullptr);

    /// Whether a touch on its middle would reach the object, or something in it.
    static bool IsReachable(const Ref<SceneObject>& object);
    /// Waits until such an object is reachable and at rest, scrolling to it where needed, and taps it through the
    /// window.
    void Tap(const QString& path);
    void Tap(const Ref<SceneObject>& object);
    /// Positions are in the world: window pixels, y up.
    void TapAt(Vector2 point);
    void Press(Vector2 point);
    void MoveTo(Vector2 point);
    void Release(Vector2 point);
    void Drag(Vector2 from, Vector2 to, double seconds = 0.3);
    /// Into whatever has the focus, a key to each character.
    void Type(const QString& text);
    void PressKey(int key, Qt::KeyboardModifiers modifiers = {});

    /// A root canvas of the design size.
    static Ref<SceneObject> CreateCanvas(int order = 0);
    static Ref<SceneObject> Instantiate(const QString& templateName, const Ref<SceneObject>& parent = nullptr);

    /// The window size and interface language that TALEON_SIZE ("540x1200") and TALEON_LANG ("ru") choose, for
    /// pictures of other screens and languages; else the program's window (540 x 960) and English.
    static QSize ChosenWindowSize(QSize programs = {});
    static QString ChosenLanguage();

    static QImage Screenshot();
    /// Saves NAME.png in the folder that TALEON_SHOTS names, if it is set.
    static void Shot(const QString& name);

    /// Lets the warnings and failures whose text contains this pass.
    void Allow(const QString& text) { _allowed.append(text); }
    /// What has been let pass so far.
    const QStringList& AllowedProblems() const { return _passed; }
    /// Fails the test, unless it is allowed.
    void ReportProblem(const QString& text);
    /// With TALEON_PROBLEMS set, prints a warning, a failure or an allowed problem on the standard error stream,
    /// marked with its kind and the test, so that a run of many tests can be searched for them.
    static void ShowProblem(const QString& kind, const QString& text);

    QString DataDir() const { return _dataDir.path(); }
    /// How long, in real time, the clock is held for one request. Shorten it where one is meant to hang.
    void SetPatience(double seconds) {
        _patience = seconds;
        _givenUp = 0;
    }

protected:
    SceneTest();
    ~SceneTest() override;

private:
    void HoldForOutstandingWork();
    void TapWhenReady(const QString& what, const std::function<std::vector<Ref<SceneObject>>()>& candidates);

    QTemporaryDir _dataDir;
    QStringList _allowed;
    QStringList _passed;
    double _patience = 15;
    int _givenUp = 0;
};

} // namespace Taleon
