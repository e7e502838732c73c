#pragma once

#include "core/logging/LogTargets.h"
#include "engine/IStoryEngineListener.h"
#include "engine/StoryEngine.h"
#include "engine/model/ChoiceModel.h"
#include "engine/state/StoryState.h"

namespace Taleon {

/// The warnings and errors logged while it lives.
class ProblemLog {
public:
    ProblemLog();
    QStringList Messages() const;

private:
    struct Tap;
    std::shared_ptr<Tap> _tap;
};

/// Plays a script the way the story player does, and writes down what a reader would see:
/// "anna: Hello", "(happy)", "? Question [A, B]", "*music" and "END". Every command goes on at once, or as `paces`
/// tells where it is given.
class Playthrough {
public:
    enum class Pace { AT_ONCE, BY_ITSELF, AFTER_THE_READER };
    /// How the command, with the parameters that the engine has filled, goes on.
    using Paces = std::function<Pace(const QString& command, const CallParameters& parameters)>;

    explicit Playthrough(const QString& script, int step = 0, Ref<StoryState> state = New<StoryState>(),
                         Paces paces = nullptr);
    ~Playthrough();

    /// Each of these gives what has been shown since the last call.
    QStringList Run();
    QStringList Tap();
    QStringList Choose(int optionId);
    /// Runs to the end, answering choices by the position of the offered option; with the first when `answers` run out.
    QStringList ReadAll(QList<int> answers = {});

    bool Finished() const;
    /// The choice that waits for its answer, or null.
    Ref<ChoiceModel> Choice() const;

    Ref<StoryState> State;
    Ref<StoryEngine> Engine;
    ProblemLog Problems;

private:
    struct Transcript;
    Ref<Transcript> _transcript;
};

} // namespace Taleon
