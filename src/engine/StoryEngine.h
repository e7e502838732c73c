#pragma once

#include "engine/instruction/BlockInstruction.h"
#include "engine/instruction/LabelIndex.h"
#include "engine/instruction/RunCursors.h"
#include "engine/method/CallRegistration.h"
#include "engine/state/ValueTable.h"
#include "platform/async/Task.h"
#include "platform/base/Event.h"
#include "platform/base/Ref.h"

#include <QSet>
#include <memory>
#include <unordered_map>

namespace Taleon {

class ChoiceInstruction;
class GotoInstruction;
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

    /// The moves that the story may make since the reader last had a part (a line that waited for a tap or an
    /// answer) before the chapter is given up as one that never waits: each instruction is a move, and a command that
    /// goes on by itself weighs as many as the bound shared by `MAX_COMMANDS_BY_ITSELF`. A counter of 300,000 passes
    /// plays to its end.
    static constexpr int MAX_MOVES_WITHOUT_THE_READER = 2'000'000;
    /// A picture or a panel that plays by itself takes the reader's time: this many of them without the reader are
    /// all that a chapter may show before it is given up.
    static constexpr int MAX_COMMANDS_BY_ITSELF = 100;
    /// How often one such command may play without the reader: a loop shows its pictures this many times, and the
    /// chapter is given up where the story comes to one of them again, whatever the loop counts or changes, so that
    /// the reader waits for a loop's pictures no longer than for its first passes.
    static constexpr int MAX_PLAYS_OF_A_COMMAND = 2;
    /// The same bound for this engine; a short chapter played over and over may be given a smaller one.
    int MaxMovesWithoutTheReader = MAX_MOVES_WITHOUT_THE_READER;

    /// Raised when a step ends, once for each instruction that it executed, with the line it ended on.
    Event<int> OnLineChanged;
    /// Raised once a step has been given up as an endless loop, with the line it stopped on. The engine takes no step
    /// after that: the story cannot go on.
    Event<int> OnEndlessLoop;
    SaveDelegate SaveVariable;
    SaveDelegate SaveChoice;
    SaveDelegate SaveGlobalVariable;
    /// Told of each read of a variable that holds no value: the editor's check names the lines that read a value
    /// that it cannot know.
    std::function<void(const QString& name)> ReadingNothing;
    Ref<IStoryEngineListener> StoryController;
    Ref<Taleon::ScriptParser> ScriptParser;
    /// Text lines and purely presentational commands are passed over, up to the next choice.
    bool IsPlayToOption = false;
    /// Whether what fails and what is given up is logged: the editor's check plays many ways of a chapter, and tells
    /// its findings itself.
    bool Logs = true;
    /// Set by an owner that holds the engine for as long as it runs it: a step then need not hold the engine itself
    /// against a listener that drops it.
    bool HeldWhileStepping = false;

    /// What a tree's engines can share: the tree is not changed once parsed, so what is read of it once serves each
    /// engine made on it.
    struct TreeIndex {
        explicit TreeIndex(BlockInstruction& script);
        std::shared_ptr<const LabelIndex> Labels;
        /// The tree's blocks in script order, the root first.
        std::shared_ptr<const std::vector<BlockInstruction*>> Blocks;
    };

    /// `currentStep` is the line to resume at, 0 for the start. Either state may be null.
    explicit StoryEngine(Ref<BlockInstruction> script, int currentStep = 0,
                         Ref<Taleon::StoryState> storyState = nullptr,
                         const Ref<GlobalVarsState>& globalVarsState = nullptr);
    /// An engine that follows the ways of the tree from its start with no saved story, on the index shared by the
    /// tree's other engines. It takes no products: `ProductsGroup` is null.
    StoryEngine(Ref<BlockInstruction> script, const TreeIndex& index);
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
    /// Lets go of the listener, delegates, handlers and functions, and the tree no longer reports its cursors' changes.
    /// Their owner calls this when it is destroyed.
    void Unbind();

    const ExpressionValue* HeldVarValue(const QString& name) const override;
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
    /// The same for the label that the jump names.
    bool Jump(const GotoInstruction& jump);
    void Goto(BaseInstruction& target);
    /// Moves on to the next instruction, if there is one, without executing it, so that a save lies past this one.
    void GoToNextLineForSave();
    void Pause();
    /// Told by a command's handler before it carries out a command that goes on by itself, without the reader (a
    /// picture that plays while taps are held). It weighs a share of the bound (`MAX_COMMANDS_BY_ITSELF`), and a line
    /// of one plays at most `MAX_PLAYS_OF_A_COMMAND` times since the reader's last part. False when either gives the
    /// chapter up: the handler then carries nothing out.
    bool GoesOnByItself();
    /// Told by an instruction whose way on depends on the story's values: a condition, or a choice that may pass
    /// over its answers. A loop that asks none of them on its way round goes the same way for ever.
    void NoteBranching() { ++_branchings; }
    /// How many moves the story has made since the reader last had a part.
    int MovesWithoutTheReader() const { return _movesWithoutTheReader; }
    /// The line, the variables, the answers and the saved story as a number: equal where all of them are.
    std::size_t Situation() const;
    /// How many writes have changed a value.
    std::uint64_t Changes() const { return _changes; }
    /// How many times the saved story has been read whole to tell whether it is as it was: a few times in a loop of
    /// any length.
    std::uint64_t SavedStoryReadings() const { return _savedStoryReadings; }
    /// Ends the run: as soon as there is a listener, it is told `Finish` and `callback` is called.
    void Stop(std::function<void()> callback = {});
    void Finish();

    /// Where a run stands: its line, its values and the cursors of the tree. The editor's check takes each of the
    /// reader's ways on from one.
    struct Place {
        BaseInstruction* Current = nullptr;
        ValueTable<ExpressionValue> Variables;
        ValueTable<ExpressionValue> Globals;
        ValueTable<QString> Choices;
        RunMarks Marks;
        /// The cursors as a number: equal where they are.
        std::size_t Cursors = 0;
        /// The values as the number that the engine keeps of them, so that going back costs nothing for each value.
        std::size_t ValuesSum = 0;
    };
    Place Here() const;
    /// The line and the values only, without the cursors of the tree: enough to open the chapter again there.
    Place ValuesHere() const;
    /// Takes the run up again at `place`, taken by `Here`, where it waits; a step given up is forgotten.
    void GoBackTo(const Place& place);
    /// Runs the chapter from the line of `left` with its values saved and read back, each variable as its text, as an
    /// engine made over the tree with them does: the game opening the chapter again where the reader left it. The
    /// cursors are those of `asParsed`, taken by `Here` before the first step. Costs nothing for each answer.
    void Reopen(const Place& left, const Place& asParsed);

    /// The line to save as the chapter's step; 0 before the start and after the end.
    int CurrentLine() const { return _currentInstruction ? _currentInstruction->Line : 0; }
    /// The instruction that the story stands on, or runs; null before the start and after the end.
    const BaseInstruction* CurrentInstruction() const { return _currentInstruction; }
    /// The line that `Run` resumes at; 0 for the start.
    int StartStep() const { return _currentStep; }
    bool IsLastStep() const;
    void DispatchLineChanged();
    BaseInstruction* FindInstruction(int line) const { return _script->Find2(line); }
    LabelInstruction* FindLabel(const QString& name) const { return _labels->Find(name); }

private:
    void RestoreState(const Taleon::StoryState* storyState, const Ref<GlobalVarsState>& globalVarsState);
    /// `GoBackTo` with the values of one place and the line and the cursors of another.
    void GoBackTo(const Place& values, const Place& cursors);
    void SaveChoosedActor(const ChoiceInstruction& choice, int optionId);
    Task<> StopAsync(std::function<void()> callback);

    /// `Run`, told where the run was left, if it was.
    void RunFrom(BaseInstruction* left);
    void ExecuteNext();
    void RunStep(bool executeCurrentFirst);
    /// Gives the number of line reports that the step owes.
    int ExecuteUntilWaiting(bool executeCurrentFirst);
    /// Counts a move; false, the chapter given up, once they are more than the bound.
    bool CountMoves(int moves);
    /// Starts counting afresh where the reader had a part in the line that the story goes on from.
    void StartAfterTheReader();
    /// Notes a jump to `label`. Coming to it again with no value changed since an earlier jump to it, or with no
    /// condition or choice passed on the way, the story goes round for ever, and the chapter is given up.
    void NoteJump(const BaseInstruction& label);
    bool JumpTo(LabelInstruction* label);
    /// The saved story as a number; 0 without one. It is read whole only where it has changed since it was last read.
    std::size_t SavedStory() const;
    /// How many changes the saved story has had; 0 without one.
    std::uint64_t StateChanges() const;
    void GiveUpAsEndless(int line);
    /// Stores the value in the table numbered `table`, counting it as a change where it is one.
    std::size_t SumOfValues() const;
    template <class Value>
    void Store(ValueTable<Value>& values, std::size_t table, const QString& key, const Value& value);
    bool MoveNext();
    void ExecuteCurrent();

    Ref<BlockInstruction> _script;
    std::shared_ptr<const LabelIndex> _labels;
    Ref<Taleon::StoryState> _storyState;
    Ref<Taleon::ProductsGroup> _productsGroup;
    std::unordered_map<QString, CallRegistration> _registrations;
    QHash<QString, Ref<IScriptFunction>> _functions;
    ValueTable<ExpressionValue> _vars;
    ValueTable<ExpressionValue> _globalVars;
    ValueTable<QString> _choices;

    BaseInstruction* _currentInstruction = nullptr;
    int _currentStep;
    /// Since the reader last had a part: the moves, and whether the line that the story stands on is one.
    int _movesWithoutTheReader = 0;
    bool _readerHasAPart = true;
    /// Whether the running instruction is a command that goes on by itself.
    bool _byItself = false;
    /// Counts the writes that changed a value, and the conditions and choices passed.
    std::uint64_t _changes = 0;
    std::uint64_t _branchings = 0;
    /// The saved story as a number, and the count of its changes when it was read.
    mutable std::optional<std::pair<std::uint64_t, std::size_t>> _savedStory;
    mutable std::uint64_t _savedStoryReadings = 0;
    /// The variables, the answers and the globals as one number, kept as they change.
    std::size_t _valuesSum = 0;
    /// A jump put aside, to compare the later ones with, and the jump after which the next is put aside: each time
    /// twice as many, so that a loop is found within about twice its jumps.
    struct JumpMark {
        const BaseInstruction* Label = nullptr;
        std::uint64_t Changes = 0;
        std::uint64_t StateChanges = 0;
        std::uint64_t Branchings = 0;
        /// The saved story as a number, where it was read at this jump.
        std::optional<std::size_t> Saved;
    };
    JumpMark _markedJump;
    std::uint64_t _jumps = 0;
    std::uint64_t _nextMark = 1;
    /// How often each line of a command that went on by itself has played since the reader's last part.
    QHash<int, int> _byItselfPlays;
    int _pendingMoves = 0;
    /// The line of a step given up as an endless loop, until `OnEndlessLoop` is raised.
    int _endlessAt = 0;
    bool _givenUp = false;
    bool _stepping = false;
    bool _started = false;
    bool _stopped = false;
    /// Once a place has been taken. After the tree, which it leaves first.
    mutable RunCursors _cursors;
};

} // namespace Taleon
