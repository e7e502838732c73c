#include "engine/StoryEngine.h"

#include "core/logging/LoggerFactory.h"
#include "engine/IStoryEngineListener.h"
#include "engine/instruction/ChoiceInstruction.h"
#include "engine/instruction/FlowInstructions.h"
#include "engine/parser/ScriptProductParser.h"
#include "engine/state/GlobalVarsState.h"
#include "engine/state/StoryState.h"
#include "platform/async/FrameClock.h"
#include "platform/json/Json.h"

#include <array>

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("StoryEngine");

OptionalValue FindValue(const ValueTable<ExpressionValue>& values, const QString& name) {
    const auto* found = values.EntryNamed(name);
    return found ? OptionalValue(found->Held) : std::nullopt;
}

std::size_t HashOf(const ExpressionValue& value) {
    // Equal where the values are: of one type, and the same. A number is not written out as its text for it.
    return std::visit([&value](const auto& held) { return qHashMulti(0, int(value.ValueType()), held); },
                      value.Value());
}

std::size_t HashOf(const QString& value) {
    return qHash(value);
}

/// An answer's number as the text that it is stored as: a choice has a few answers, taken again and again.
QString AnswerText(int optionId) {
    static const std::array<QString, 16> FIRST = [] {
        std::array<QString, 16> texts;
        for (std::size_t at = 0; at < texts.size(); ++at) {
            texts[at] = QString::number(at);
        }
        return texts;
    }();
    return optionId >= 0 && std::size_t(optionId) < FIRST.size() ? FIRST[std::size_t(optionId)]
                                                                 : QString::number(optionId);
}

} // namespace

template <class Value>
void StoryEngine::Store(ValueTable<Value>& values, std::size_t table, const QString& key, const Value& value) {
    // The sum of the entries' numbers, kept as they change, tells the values in any order. A place may share the
    // table: it is copied only for a write that changes it.
    const auto* entry = values.EntryNamed(key);
    if (entry && entry->Held == value) {
        return;
    }
    std::size_t name = 0;
    if (!entry) {
        name = values.Add(key, value);
    } else {
        name = entry->Hash;
        _valuesSum -= qHashMulti(table, name, HashOf(entry->Held));
        values.ToWrite(entry) = value;
    }
    _valuesSum += qHashMulti(table, name, HashOf(value));
    ++_changes;
}

std::size_t StoryEngine::SumOfValues() const {
    std::size_t total = 0;
    const auto add = [&total](std::size_t table, const auto& values) {
        for (const auto& entry : values) {
            total += qHashMulti(table, entry.Hash, HashOf(entry.Held));
        }
    };
    add(1, _vars);
    add(2, _choices);
    add(3, _globalVars);
    return total;
}

StoryEngine::StoryEngine(Ref<BlockInstruction> script, int currentStep, Ref<Taleon::StoryState> storyState,
                         const Ref<GlobalVarsState>& globalVarsState)
    : _script(std::move(script)),
      _labels(TreeIndex(*_script).Labels),
      _storyState(std::move(storyState)),
      _currentStep(currentStep) {
    RestoreState(_storyState.Get(), globalVarsState);
    InitProducts();
}

StoryEngine::StoryEngine(Ref<BlockInstruction> script, const TreeIndex& index)
    : _script(std::move(script)), _labels(index.Labels), _currentStep(0) {
    _cursors.KnowBlocks(index.Blocks);
}

StoryEngine::TreeIndex::TreeIndex(BlockInstruction& script) {
    // One walk for both: a long chapter's blocks are mostly far apart in memory.
    std::vector<LabelInstruction*> labels;
    auto blocks = std::make_shared<std::vector<BlockInstruction*>>();
    script.WalkBlocksAndLabels([&labels, &blocks](BaseInstruction& instruction) {
        if (BlockInstruction* block = instruction.AsBlock()) {
            blocks->push_back(block);
        } else if (LabelInstruction* label = instruction.AsLabel()) {
            labels.push_back(label);
        }
    });
    Labels = std::make_shared<const LabelIndex>(labels);
    Blocks = std::move(blocks);
}

StoryEngine::~StoryEngine() = default;

void StoryEngine::RestoreState(const Taleon::StoryState* storyState, const Ref<GlobalVarsState>& globalVarsState) {
    if (storyState) {
        for (const auto& [name, value] : storyState->Variables) {
            SetVarValue(name, ExpressionValue::NewValue(value));
        }
        for (const auto& [choiceId, answer] : storyState->Choices) {
            if (!answer.isNull()) {
                SetChoiceValue(choiceId, answer);
            }
        }
    }
    if (globalVarsState) {
        for (const auto& [name, value] : globalVarsState->Variables) {
            SetGlobalValue(name, ExpressionValue::NewValue(value));
        }
    }
}

void StoryEngine::InitProducts() {
    _productsGroup = ScriptProductParser::GetProducts(_script, this);
}

void StoryEngine::RegisterCalls(const std::vector<CallRegistration>& registrations) {
    for (const CallRegistration& registration : registrations) {
        _registrations.insert_or_assign(registration.Name(), registration);
    }
}

CallRegistration* StoryEngine::GetCall(const QString& name) {
    const auto found = _registrations.find(name.toLower());
    return found == _registrations.end() ? nullptr : &found->second;
}

CallRegistration& StoryEngine::RequireCall(const QString& name) {
    CallRegistration* registration = GetCall(name);
    if (!registration) {
        throw ArgumentException("undefined call: " + name);
    }
    return *registration;
}

void StoryEngine::CallMethod(const QString& method, CallParameters parameters) {
    if (const CallRegistration* registration = GetCall(method)) {
        registration->Invoke(*this, std::move(parameters));
        return;
    }
    if (Logs) {
        LOG->Warn("undefined method call: " + method + ", line: " + QString::number(CurrentLine()));
    }
    ExecuteNext();
}

void StoryEngine::RegisterFunction(const QString& name, Ref<IScriptFunction> function) {
    _functions.insert(name.toLower(), std::move(function));
}

const IScriptFunction* StoryEngine::GetScriptFunction(const QString& name) const {
    return _functions.value(name.toLower()).Get();
}

void StoryEngine::Unbind() {
    Pause();
    StoryController = nullptr;
    SaveVariable = SaveChoice = SaveGlobalVariable = nullptr;
    ReadingNothing = nullptr;
    _functions.clear();
    for (auto& [name, registration] : _registrations) {
        registration.Method(nullptr);
    }
    _cursors.Release();
}

const ExpressionValue* StoryEngine::HeldVarValue(const QString& name) const {
    const auto* found = _vars.EntryNamed(name);
    if (!found && ReadingNothing) {
        ReadingNothing(name);
    }
    return found ? &found->Held : nullptr;
}

void StoryEngine::SetVarValue(const QString& name, const ExpressionValue& value) {
    Store(_vars, 1, name, value);
    if (SaveVariable) {
        SaveVariable(name, value.AsString());
    }
}

OptionalValue StoryEngine::GetGlobalValue(const QString& name) const {
    return FindValue(_globalVars, name);
}

void StoryEngine::SetGlobalValue(const QString& name, const ExpressionValue& value) {
    Store(_globalVars, 3, name, value);
    if (SaveGlobalVariable) {
        SaveGlobalVariable(name, value.AsString());
    }
}

QString StoryEngine::GetChoiceValue(const QString& choiceId) const {
    const auto* answer = _choices.EntryNamed(choiceId);
    return answer ? answer->Held : QString();
}

void StoryEngine::SetChoiceValue(const QString& choiceId, const QString& answer) {
    Store(_choices, 2, choiceId, answer);
    if (SaveChoice) {
        SaveChoice(choiceId, answer);
    }
}

void StoryEngine::Run() {
    RunFrom(nullptr);
}

void StoryEngine::RunFrom(BaseInstruction* left) {
    if (_stopped) {
        return;
    }
    _started = true;
    _readerHasAPart = true;
    _script->Rewind(); // The editor plays one tree again and again.

    // The root block shares its line with the first instruction.
    // The instruction where the run was left need not be searched for in a long chapter.
    BaseInstruction* saved = nullptr;
    if (_currentStep > 0) {
        saved = left && BlockInstruction::FoundAt(*left, _currentStep) ? left : FindInstruction(_currentStep);
    }
    if (!saved || !saved->Parent()) {
        ExecuteNext();
        return;
    }
    _currentInstruction = saved;
    Goto(*saved);
    RunStep(true);
}

void StoryEngine::Next() {
    if (_started) {
        ExecuteNext();
    }
}

void StoryEngine::Choose(const QString& choiceId, int optionId) {
    auto* choice = _currentInstruction ? _currentInstruction->As<ChoiceInstruction>() : nullptr;
    if (!choice) {
        LOG->Warn("StoryEngine.Choose: currentInstruction is not ChoiceInstruction");
        return;
    }
    choice->RequireOption(optionId);
    SetChoiceValue(choiceId, AnswerText(optionId));
    SaveChoosedActor(*choice, optionId);
    choice->Choose(optionId, *this);
    ExecuteNext();
}

void StoryEngine::SaveChoosedActor(const ChoiceInstruction& choice, int optionId) {
    if (choice.Type != ChoiceType::ACTOR || !_storyState) {
        return;
    }
    for (const ChoiceOptionInstruction* option : choice.Options()) {
        const bool chosen = option->Id == optionId;
        const auto item = New<InventoryItem>(option->Text, option->GetProduct(*this), option->GetPrice(*this), chosen,
                                             InventoryItemType::ALL_APPEARANCE, chosen);
        _storyState->Inventory->AddItem(option->GetActor(*this), item);
    }
    _storyState->Changed();
}

bool StoryEngine::Goto(const QString& labelName) {
    return JumpTo(FindLabel(labelName));
}

bool StoryEngine::Jump(const GotoInstruction& jump) {
    return JumpTo(_labels->Find(jump));
}

bool StoryEngine::JumpTo(LabelInstruction* label) {
    if (label) {
        Goto(*label);
        NoteJump(*label);
    }
    return label != nullptr;
}

void StoryEngine::Goto(BaseInstruction& target) {
    if (BlockInstruction* block = target.AsBlock()) {
        block->Rewind();
    }
    for (BaseInstruction* node = &target; node->Parent(); node = node->Parent()) {
        node->Parent()->Seek(*node);
    }
}

void StoryEngine::GoToNextLineForSave() {
    if (_started && _script->HasNext()) {
        _currentInstruction = _script->GetNext();
    }
}

bool StoryEngine::GoesOnByItself() {
    _byItself = true;
    // The move of its line is counted already.
    if (!CountMoves(MaxMovesWithoutTheReader / MAX_COMMANDS_BY_ITSELF - 1)) {
        return false;
    }
    // Only a loop comes to such a line again without the reader, and what it changes on its way (a counter, a value
    // that it raises) is no sign that it will ever wait: its pictures would keep the reader watching them until the
    // bound. So it is given up once it has shown them twice, after the seconds of its first passes.
    const int line = CurrentLine();
    if (++_byItselfPlays[line] > MAX_PLAYS_OF_A_COMMAND) {
        GiveUpAsEndless(line);
        return false;
    }
    return true;
}

std::size_t StoryEngine::Situation() const {
    return qHashMulti(0, CurrentLine(), _valuesSum, SavedStory());
}

std::size_t StoryEngine::SavedStory() const {
    if (!_storyState) {
        return 0;
    }
    if (!_savedStory || _savedStory->first != _storyState->Changes) {
        _savedStory = {_storyState->Changes, qHash(JsonRules::Dump(_storyState->ToJson()))};
        ++_savedStoryReadings;
    }
    return _savedStory->second;
}

std::uint64_t StoryEngine::StateChanges() const {
    return _storyState ? _storyState->Changes : 0;
}

bool StoryEngine::CountMoves(int moves) {
    if (_givenUp) {
        return false;
    }
    _movesWithoutTheReader += moves;
    if (_movesWithoutTheReader <= MaxMovesWithoutTheReader) {
        return true;
    }
    GiveUpAsEndless(CurrentLine());
    return false;
}

void StoryEngine::StartAfterTheReader() {
    _movesWithoutTheReader = 0;
    _markedJump = {};
    _jumps = 0;
    _nextMark = 1;
    _byItselfPlays.clear();
    // What the reader's part wrote is read afresh.
    _savedStory.reset();
}

void StoryEngine::NoteJump(const BaseInstruction& label) {
    // The saved story, which the script's functions read, counts its changes: comparing it costs the same whatever
    // it holds.
    // A way from the label back to it that passed no condition and no choice is taken again whatever the values
    // hold: a loop that counts or raises a value without ever asking it goes round for ever too.
    const bool sameLabel = _markedJump.Label == &label;
    const bool valuesAsMarked = sameLabel && _markedJump.Changes == _changes;
    if ((sameLabel && _markedJump.Branchings == _branchings) ||
        (valuesAsMarked && _markedJump.StateChanges == StateChanges())) {
        GiveUpAsEndless(CurrentLine());
        return;
    }
    if (++_jumps != _nextMark) {
        return;
    }
    _nextMark *= 2;
    JumpMark mark{.Label = &label, .Changes = _changes, .StateChanges = StateChanges(), .Branchings = _branchings};
    // A loop may write the saved story and write it back: at each jump put aside after the first, where the story was
    // written since the last one, it is read whole and compared, a few times in a long loop.
    if (_jumps > 1 && mark.StateChanges != _markedJump.StateChanges) {
        mark.Saved = SavedStory();
        if (valuesAsMarked && _markedJump.Saved == mark.Saved) {
            GiveUpAsEndless(CurrentLine());
            return;
        }
    }
    _markedJump = mark;
}

void StoryEngine::GiveUpAsEndless(int line) {
    if (std::exchange(_givenUp, true)) {
        return;
    }
    if (Logs) {
        LOG->Error("endless loop: the script never waits, line: " + QString::number(line));
    }
    // Another step would only loop again.
    _started = false;
    _endlessAt = std::max(line, 1);
    if (!_stepping) {
        OnEndlessLoop(std::exchange(_endlessAt, 0));
    }
}

void StoryEngine::Pause() {
    _started = false;
    _stopped = true;
}

void StoryEngine::Stop(std::function<void()> callback) {
    _stopped = true;
    StopAsync(std::move(callback));
}

Task<> StoryEngine::StopAsync(std::function<void()> callback) {
    co_await WaitUntil([this] { return static_cast<bool>(StoryController); });
    Finish();
    if (callback) {
        callback();
    }
}

void StoryEngine::Finish() {
    if (const Ref<IStoryEngineListener> listener = StoryController) {
        listener->Finish();
    }
}

bool StoryEngine::IsLastStep() const {
    return !_script->Parent() && _script->Index() >= std::ssize(_script->Instructions()) - 1;
}

void StoryEngine::DispatchLineChanged() {
    if (const int line = CurrentLine(); line >= 1) {
        OnLineChanged(line);
    }
}

StoryEngine::Place StoryEngine::Here() const {
    Place place = ValuesHere();
    place.Marks = _cursors.Read(*_script);
    place.Cursors = _cursors.Sum();
    return place;
}

StoryEngine::Place StoryEngine::ValuesHere() const {
    return {.Current = _currentInstruction,
            .Variables = _vars,
            .Globals = _globalVars,
            .Choices = _choices,
            .ValuesSum = _valuesSum};
}

void StoryEngine::GoBackTo(const Place& place) {
    GoBackTo(place, place);
}

void StoryEngine::GoBackTo(const Place& values, const Place& cursors) {
    _currentInstruction = cursors.Current;
    _vars = values.Variables;
    _globalVars = values.Globals;
    _choices = values.Choices;
    _valuesSum = values.ValuesSum;
    _cursors.Restore(*_script, cursors.Marks, cursors.Cursors);
    ++_changes;
    _givenUp = false;
    _endlessAt = 0;
    _started = true;
    _stopped = false;
    _readerHasAPart = true;
}

void StoryEngine::Reopen(const Place& left, const Place& asParsed) {
    GoBackTo(left, asParsed);
    // The answers are texts already; a variable comes back as the text that was saved of it.
    for (const auto& [hash, name, value] : left.Variables) {
        if (value.ValueType() != ExpressionValueType::STRING) {
            Store(_vars, 1, name, ExpressionValue::NewString(value.AsString()));
        }
    }
    _currentStep = left.Current ? left.Current->Line : 0;
    _currentInstruction = nullptr;
    _started = false;
    RunFrom(left.Current);
}

void StoryEngine::ExecuteNext() {
    ++_pendingMoves;
    if (!_stepping) {
        RunStep(false);
    }
}

void StoryEngine::RunStep(bool executeCurrentFirst) {
    // The listener may drop the engine when it is told `Finish`.
    const Ref<StoryEngine> keepAlive = HeldWhileStepping ? nullptr : Ref<StoryEngine>(this);
    const int executed = ExecuteUntilWaiting(executeCurrentFirst);
    // A step of a long loop executes millions of lines: where no one listens, none is raised.
    if (!OnLineChanged.IsEmpty()) {
        for (int line = 0; line < executed; ++line) {
            DispatchLineChanged();
        }
    }
    if (const int line = std::exchange(_endlessAt, 0); line != 0) {
        OnEndlessLoop(line);
    }
}

int StoryEngine::ExecuteUntilWaiting(bool executeCurrentFirst) {
    _stepping = true;
    const auto endStep = qScopeGuard([this] {
        _stepping = false;
        _pendingMoves = 0;
    });
    if (std::exchange(_readerHasAPart, false)) {
        StartAfterTheReader();
    }
    // The listener is told of each move: the one of the step's start is held for the step, so that each move need
    // not hold it again; one set meanwhile is held by the engine.
    const Ref<IStoryEngineListener> listener = StoryController;
    int executed = 0;
    if (executeCurrentFirst && CountMoves(1)) {
        ExecuteCurrent();
        ++executed;
    }
    while (_pendingMoves > 0 && _endlessAt == 0) {
        --_pendingMoves;
        if (!CountMoves(1)) {
            break;
        }
        if (MoveNext()) {
            ExecuteCurrent();
            ++executed;
        }
    }
    if (_endlessAt != 0) {
        return 1;
    }
    // The step stands on a line that waits: for the reader, unless it is a command that goes on by itself.
    _readerHasAPart = !_byItself;
    return executed;
}

bool StoryEngine::MoveNext() {
    if (StoryController) {
        StoryController.Get()->ChangeLastInstruction(_currentInstruction);
    }
    _currentInstruction = _script->GetNext();
    if (!_currentInstruction || _stopped) {
        Finish();
        return false;
    }
    return true;
}

void StoryEngine::ExecuteCurrent() {
    BaseInstruction& instruction = *_currentInstruction;
    const int pendingBefore = _pendingMoves;
    _byItself = false;
    try {
        instruction.Execute(*this);
    } catch (const std::exception& e) {
        if (Logs) {
            LOG->Error("Instruction execution failed: " + TypeNameOf(typeid(instruction)) +
                           ", line: " + QString::number(instruction.Line),
                       e);
        }
    }
    if (!instruction.WaitTap && _pendingMoves == pendingBefore) {
        ++_pendingMoves;
    }
}

} // namespace Taleon
