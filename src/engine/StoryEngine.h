#pragma once

#include "engine/instruction/BlockInstruction.h"
#include "engine/instruction/LabelIndex.h"
#include "engine/method/CallRegistration.h"
#include "platform/async/Task.h"
#include "platform/base/Event.h"
#include "platform/base/Ref.h"

#include <QElapsedTimer>
#include <unordered_map>

namespace Taleon {

class ChoiceInstruction;
class IStoryEngineListener;
class ScriptParser;
struct GlobalVarsState;
struct ProductsGroup;
struct StoryState;

/// Runs one chapter script: each `Next` executes instructions until one waits. It is also the context in which the
/// script's expressions are evaluated. Steps never nest: a `Next` or `Choose` from inside a handler or a listener
/// call takes effect as soon as that call has returned.
class StoryEngine final : public Object, public IEvalContext {
public:
    /// Told of a write, with the value in its text form.
    using SaveDelegate = std::function<void(const QString& name, const QString& value)>;

    /// A step that executes this many instructions without waiting is taken for an endless loop and given up.
    static constexpr int MAX_INSTRUCTIONS_IN_STEP = 1'000'000;
    /// The same bound for this engine; a short chapter played over and over may be given a smaller one.
    int MaxInstructionsInStep = MAX_INSTRUCTIONS_IN_STEP;
    /// A step that has come round, executing more instructions than the chapter holds, and has run this long is given
    /// up too: where each pass saves or shows something, a million instructions would hold the reader for minutes.
    static constexpr int MAX_STEP_MILLISECONDS = 1'000;
    int MaxStepMilliseconds = MAX_STEP_MILLISECONDS;

    /// Raised when a step ends, once for each instruction that it executed, with the line it ended on.
    Event<int> OnLineChanged;
    /// Raised once a step has been given up as an endless loop, with the line it stopped on. The engine takes no step
    /// after that: the story cannot go on.
    Event<int> OnEndlessLoop;
    SaveDelegate SaveVariable;
    SaveDelegate SaveChoice;
    SaveDelegate SaveGlobalVariable;
    Ref<IStoryEngineListener> StoryController;
    Ref<Taleon::ScriptParser> ScriptParser;
    /// Text lines and purely presentational commands are passed over, up to the next choice.
    bool IsPlayToOption = false;

    /// `currentStep` is the line to resume at, 0 for the start. Either state may be null.
    explicit StoryEngine(Ref<BlockInstruction> script, int currentStep = 0,
                         Ref<Taleon::StoryState> storyState = nullptr,
                         const Ref<GlobalVarsState>& globalVarsState = nullptr);
    ~StoryEngine() override;

    const Ref<BlockInstruction>& Script() const { return _script; }
    const Ref<Taleon::StoryState>& StoryState() const { return _storyState; }
    const Ref<Taleon::ProductsGroup>& ProductsGroup() const { return _productsGroup; }
    void InitProducts();

    /// Takes copies, so handlers bound through `RequireCall(name).Method(...)` belong to this engine alone.
    void RegisterCalls(const std::vector<CallRegistration>& registrations);
    CallRegistration* GetCall(const QString& name);
    CallRegistration& RequireCall(const QString& name);
    /// An unknown command is logged and passed over.
    void CallMethod(const QString& method, CallParameters parameters);
    void RegisterFunction(const QString& name, Ref<IScriptFunction> function);
    const IScriptFunction* GetScriptFunction(const QString& name) const override;
    /// Lets go of the listener, delegates, handlers and functions. Their owner calls this when it is destroyed.
    void Unbind();

    OptionalValue GetVarValue(const QString& name) const override;
    void SetVarValue(const QString& name, const ExpressionValue& value);
    OptionalValue GetGlobalValue(const QString& name) const;
    void SetGlobalValue(const QString& name, const ExpressionValue& value);
    /// The number of the option taken, as text; empty while unanswered.
    QString GetChoiceValue(const QString& choiceId) const;
    void SetChoiceValue(const QString& choiceId, const QString& answer);

    /// Starts the chapter; a resumed one executes its saved instruction again.
    void Run();
    void Next();
    /// Answers the choice that the engine stands on. Throws, changing nothing, for an option that it does not have.
    void Choose(const QString& choiceId, int optionId);
    /// Makes the next step go on after the label. False when there is no such label.
    bool Goto(const QString& labelName);
    void Goto(BaseInstruction& target);
    /// Moves on to the next instruction, if there is one, without executing it, so that a save lies past this one.
    void GoToNextLineForSave();
    void Pause();
    /// Gives the chapter up as an endless loop that its listener found: the story comes round without the reader, one
    /// step at a time. Raised as `OnEndlessLoop` once the running step, if any, has ended.
    void GiveUpAsEndless(int line);
    /// Ends the run: as soon as there is a listener, it is told `Finish` and `callback` is called.
    void Stop(std::function<void()> callback = {});
    void Finish();

    /// The line to save as the chapter's step; 0 before the start and after the end.
    int CurrentLine() const { return _currentInstruction ? _currentInstruction->Line : 0; }
    /// The line that `Run` resumes at; 0 for the start.
    int StartStep() const { return _currentStep; }
    bool IsLastStep() const;
    void DispatchLineChanged();
    BaseInstruction* FindInstruction(int line) const { return _script->Find2(line); }
    LabelInstruction* FindLabel(const QString& name) const { return _labels.Find(name); }

private:
    void RestoreState(const Ref<GlobalVarsState>& globalVarsState);
    void SaveChoosedActor(const ChoiceInstruction& choice, int optionId);
    Task<> StopAsync(std::function<void()> callback);

    void ExecuteNext();
    void RunStep(bool executeCurrentFirst);
    /// Gives the number of line reports that the step owes.
    int ExecuteUntilWaiting(bool executeCurrentFirst);
    /// Whether a step that has made this many moves in this time never waits.
    bool IsEndless(int moves, const QElapsedTimer& running) const;
    bool MoveNext();
    void ExecuteCurrent();

    Ref<BlockInstruction> _script;
    LabelIndex _labels;
    Ref<Taleon::StoryState> _storyState;
    Ref<Taleon::ProductsGroup> _productsGroup;
    std::unordered_map<QString, CallRegistration> _registrations;
    QHash<QString, Ref<IScriptFunction>> _functions;
    QHash<QString, ExpressionValue> _vars;
    QHash<QString, ExpressionValue> _globalVars;
    QHash<QString, QString> _choices;

    BaseInstruction* _currentInstruction = nullptr;
    int _currentStep;
    /// A step that makes more moves than this has executed an instruction twice.
    int _instructionCount = 0;
    int _pendingMoves = 0;
    /// The line of a step given up as an endless loop, until `OnEndlessLoop` is raised.
    int _endlessAt = 0;
    bool _stepping = false;
    bool _started = false;
    bool _stopped = false;
};

} // namespace Taleon
