#include "editor/script/service/validate/ReaderWays.h"

#include "engine/IStoryEngineListener.h"
#include "engine/StoryEngine.h"
#include "engine/expression/ScriptFunctions.h"
#include "engine/instruction/ChoiceInstruction.h"
#include "engine/instruction/ChoiceOptionInstruction.h"
#include "engine/instruction/FlowInstructions.h"
#include "engine/method/CallRegistrations.h"
#include "engine/method/InstructionType.h"
#include "engine/model/ChoiceModel.h"
#include "game/story/calls/CommandPaces.h"
#include "game/story/calls/GlobalCalls.h"
#include "platform/json/Json.h"

#include <QHash>
#include <algorithm>
#include <boost/unordered/unordered_flat_set.hpp>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <tuple>

namespace Taleon::Editor {
namespace {

static_assert(WaysBounds{}.MovesWithoutTheReader == StoryEngine::MAX_MOVES_WITHOUT_THE_READER, "the game's bound");
static_assert(WaysBounds{}.StopsOnALine <= std::numeric_limits<std::uint8_t>::max() &&
                  WaysBounds{}.TapsOnALine <= std::numeric_limits<std::uint16_t>::max(),
              "the lines' records count up to the bounds");

/// The functions that read what the game's views keep (relations, properties, the wardrobe), which the check cannot
/// tell. Those that answer whether something holds are followed with either answer; after the others the way is not
/// followed on.
struct UntoldFunction {
    const char* Name;
    bool Answers;
};
constexpr UntoldFunction UNTOLD_FUNCTIONS[] = {
    {"checkRelation", true}, {"checkProp", true},  {"isUsedPreset", true}, {"relationLevel", false},
    {"relationType", false}, {"propLevel", false}, {"propType", false},
};

class Untold final : public IScriptFunction {
public:
    using Read = std::function<ExpressionValue(const std::vector<OptionalValue>&)>;
    explicit Untold(Read read) : _read(std::move(read)) {}
    ExpressionValue Execute(const std::vector<OptionalValue>& arguments) const override { return _read(arguments); }

private:
    Read _read;
};

/// Whether the reader is of one half of the players: every reader is of one or the other, so the ways are followed
/// for each half in turn.
class Half final : public IScriptFunction {
public:
    Half(bool of, bool& read) : _of(of), _read(read) {}
    ExpressionValue Execute(const std::vector<OptionalValue>&) const override {
        _read = true;
        return ExpressionValue::NewBoolean(_of);
    }

private:
    bool _of;
    bool& _read;
};

/// What the reader would have before them, and the jumps that the running step has gone through.
class Stage final : public IStoryEngineListener {
public:
    Ref<ChoiceModel> Choice;
    bool Finished = false;
    std::vector<const GotoInstruction*> Jumps;
    WeakRef<StoryEngine> Engine;

    void ChangeActor(const QString&) override {}
    void ChangeText(const QString&) override {}
    void CreateChoice(const Ref<ChoiceModel>& choice, bool) override { Choice = choice; }
    /// The ways take the answers by their numbers.
    bool ShowsChoices() const override { return false; }
    void Finish() override { Finished = true; }
    void ChangeEmotion(const QString&, bool canMoveNext) override {
        // Most lines with a look wait: the engine is not held for them.
        if (!canMoveNext) {
            return;
        }
        if (const Ref<StoryEngine> engine = Engine.Lock()) {
            engine->Next();
        }
    }
    void ChangeLastInstruction(const BaseInstruction* instruction) override {
        if (const GotoInstruction* jump = instruction ? instruction->AsGoto() : nullptr) {
            Jumps.push_back(jump);
        }
    }

    void StartStep() {
        Choice = nullptr;
        Finished = false;
        Jumps.clear();
    }
};

/// Whether reopening the chapter would change a value: one that is no text comes back as its text.
bool ReopeningChanges(const StoryEngine::Place& place) {
    return std::ranges::any_of(place.Variables,
                               [](const auto& entry) { return entry.Held.ValueType() != ExpressionValueType::STRING; });
}

/// The last line of the tree: that of its last instruction, the deepest of the last ones, as lines go in script order.
int LastLine(BlockInstruction& root) {
    int line = root.Line;
    for (BlockInstruction* block = &root; block && !block->Instructions().empty();) {
        BaseInstruction& last = *block->Instructions().back();
        line = std::max(line, last.Line);
        block = last.AsBlock();
    }
    return line;
}

/// The questions to the views in one step that are followed with both answers, one after the other.
constexpr std::size_t MAX_QUESTIONS_IN_A_STEP = 16;

/// The choice's own condition of whether it shows: a function read there decides whether the story waits.
const QString CHOICE_SHOWN = QStringLiteral("show");

/// Script order, and each place once.
struct NotFollowedOrder {
    bool operator()(const NotFollowed& a, const NotFollowed& b) const {
        return std::tie(a.Line, a.Why, a.Reopening, a.Name) < std::tie(b.Line, b.Why, b.Reopening, b.Name);
    }
};

class Ways {
public:
    /// With `bothAnswers`, each step is taken from a place kept before it, so that a yes-or-no function of the views
    /// is followed with either answer; without, the ways stop at the first such function and `WantsBothAnswers` says
    /// so, to be followed again with them.
    Ways(const Ref<BlockInstruction>& root, const StoryEngine::TreeIndex& index, const WaysBounds& bounds, bool groupA,
         const StartValues& held, const ChapterBook& book, bool bothAnswers)
        : _bounds(bounds), _stage(New<Stage>()), _engine(New<StoryEngine>(root, index)), _bothAnswers(bothAnswers) {
        _engine->Logs = false;
        _engine->HeldWhileStepping = true;
        _engine->MaxMovesWithoutTheReader = bounds.MovesWithoutTheReader;
        _engine->StoryController = _stage;
        _stage->Engine = _engine;
        _world.IsCharacter = [&book](const QString& name) { return book.Cast.contains(name); };
        _world.IsProperty = [&book](const QString& name) { return book.Properties.contains(name); };
        BindCommands();
        _engine->RegisterFunction("choosed", New<ChoosedFunction>(*_engine));
        for (const auto& [name, answers] : UNTOLD_FUNCTIONS) {
            _engine->RegisterFunction(name, New<Untold>([this, name = QString::fromLatin1(name), answers = answers](
                                                            const std::vector<OptionalValue>& arguments) {
                                          return ReadTheViews(name, answers, arguments);
                                      }));
        }
        if (!book.Computed.isEmpty()) {
            _engine->ReadingNothing = [this, &book](const QString& name) {
                if (book.Computed.contains(JsonRules::CamelCase(name))) {
                    _left.insert({_engine->CurrentLine(), NotFollowedWhy::COMPUTED, u'$' + name});
                }
            };
        }
        _engine->RegisterFunction("groupA", New<Half>(groupA, _readTheHalf));
        _engine->RegisterFunction("groupB", New<Half>(!groupA, _readTheHalf));
        _engine->OnEndlessLoop.Subscribe(nullptr, [this](int line) { _givenUpAt = line; });
        for (const auto& [name, text] : held) {
            // As the game reads a saved value back: a text.
            _engine->SetVarValue(name, ExpressionValue::NewString(text));
        }
        _start = _engine->Here();
        // Once for the whole tree: grown as the ways go, it would be written over and copied again and again.
        _lines.resize(std::size_t(LastLine(*root)) + 1);
    }

    ~Ways() {
        // The tree as parsed, for the checks that read it after this one.
        _engine->GoBackTo(_start);
        _engine->Unbind();
    }

    /// Whether some way read which half of the players the reader is of.
    bool ReadTheHalf() const { return _readTheHalf; }
    /// Whether a way read a yes-or-no function of the views, without the places to follow either answer from.
    bool WantsBothAnswers() const { return _wantsBothAnswers; }

    std::vector<GivenUp> Find(WaysFollowed* followed) {
        Follow([this] { _engine->Run(); });
        // The way kept last is followed first: it goes on from near where the story stands, so that going back there
        // rewrites only what the story has written since, and a long chapter costs in proportion to its length.
        // The reopened ways come after those of the reader who stays, one by one with the ways on from each: those
        // go on from the tree as parsed, which is near where the one before them left it.
        while ((!_open.empty() || !_reopens.empty()) && _moves < _bounds.Moves && !_wantsBothAnswers) {
            if (_open.empty()) {
                FollowReopened();
                continue;
            }
            Way way = std::move(_open.back());
            _open.pop_back();
            _afterAReopening = way.AfterAReopening;
            AheadOf(way.From->Place.Current);
            _engine->GoBackTo(way.From->Place);
            _world.ShowsCallPhone = way.CallOpen;
            if (!way.Again) {
                Follow(
                    [this, choiceId = way.From->ChoiceId, answer = way.Answer] { _engine->Choose(choiceId, answer); });
                continue;
            }
            // The step again from where it started, with the answers that the views' functions gave so far and the
            // other answer to the last of them.
            _forced = std::move(way.Again->Answers);
            Follow(way.Again->Step);
        }
        if (_wantsBothAnswers) {
            return {};
        }
        // The ways that the moves did not reach: the author reads each where it would have gone on.
        for (const Way& way : _open) {
            _left.insert({LineOf(way), NotFollowedWhy::MOVES, {}, false});
        }
        for (const StoryEngine::Place& left : _reopens) {
            _left.insert({LineOf(left.Current), NotFollowedWhy::MOVES, {}, true});
        }
        if (followed) {
            followed->Left.insert(followed->Left.end(), _left.begin(), _left.end());
            followed->Moves += _moves;
        }
        std::vector<GivenUp> found;
        for (auto& [line, jumps] : _found) {
            std::ranges::sort(jumps, {}, &GotoInstruction::Line);
            found.push_back({line, std::move(jumps)});
        }
        return found;
    }

private:
    enum class On : std::uint8_t { STOP, TAP, ANSWER };
    /// Where ways kept for later go on from: the answers of one choice share it.
    struct Kept {
        StoryEngine::Place Place;
        /// The choice that the story stands on there, for the ways that answer it.
        QString ChoiceId;
    };
    /// A step taken again: the step, and the answers of the views' functions that it reads, in order.
    struct Again {
        std::function<void()> Step;
        std::vector<bool> Answers;
    };
    /// A way that answers the choice, or, with `Again`, takes the step again. A long chapter keeps thousands of the
    /// first and a few of the others: those carry what the first do not, apart.
    struct Way {
        std::shared_ptr<const Kept> From;
        std::unique_ptr<Again> Again;
        int Answer = 0;
        /// Whether the phone call's panel is open there.
        bool CallOpen = false;
        /// Whether the way has left the chapter and opened it again on its way there.
        bool AfterAReopening = false;
    };
    static_assert(sizeof(Way) <= 32, "half a cache line");

    /// Carries each command out at the pace that the game's handlers give it, in the world of the way: the book's
    /// cast and properties, the phone call that its lines have opened, and no ads, as in the editor's play.
    void BindCommands() {
        _engine->RegisterCalls(CallRegistrations::All());
        for (const CallRegistration& call : CallRegistrations::All()) {
            const QString name = call.Name();
            _engine->RequireCall(name).Method([this, name](StoryEngine& engine, const CallParameters& parameters) {
                if (name.compare(QLatin1String(InstructionType::GLOBAL_GET), Qt::CaseInsensitive) == 0) {
                    return GlobalCalls::Get(engine, parameters);
                }
                if (name.compare(QLatin1String(InstructionType::GLOBAL_SET), Qt::CaseInsensitive) == 0) {
                    return GlobalCalls::Set(engine, parameters);
                }
                const WaysOn ways = CommandPaces::Of(name, KnownCommandFacts(parameters, _world));
                if (ways.PlaysByItself() && !engine.GoesOnByItself()) {
                    return;
                }
                FollowTheCall(name);
                if (ways.PlaysByItself() || ways.May(GoesOn::AT_ONCE)) {
                    engine.Next();
                }
            });
        }
    }

    /// A call's panel is open from the command that opens it to the one that ends it; hidden, it is still open.
    void FollowTheCall(const QString& command) {
        if (command.compare(QLatin1String(InstructionType::CALL_PHONE), Qt::CaseInsensitive) == 0) {
            _world.ShowsCallPhone = true;
        } else if (command.compare(QLatin1String(InstructionType::CALL_PHONE_END), Qt::CaseInsensitive) == 0) {
            _world.ShowsCallPhone = false;
        }
    }

    /// What the ways did on a line, in 40 bytes: a long chapter's ways come back to the records of its lines long
    /// after they were last read. The ways go through the lines in script order, so the records stand by line.
    struct LineRecord {
        /// The first situations in which a way was tapped on here; the others are in one set.
        std::size_t Tapped[4] = {};
        /// The taps and the branchings, for the reader who stays and for the ways that reopened the chapter.
        std::uint16_t Taps[2] = {};
        std::uint8_t Branches[2] = {};
        bool Reopened = false;
        std::uint8_t TappedHere = 0;
    };
    LineRecord& RecordOf(int line) {
        const auto at = std::size_t(std::max(line, 0));
        if (at >= _lines.size()) {
            _lines.resize(std::max(at + 1, _lines.size() * 2));
        }
        return _lines[at];
    }
    /// A way kept long ago comes to the records of the lines after where it goes on, which are no longer in the
    /// cache: they are fetched while the engine goes back there.
    void AheadOf(const BaseInstruction* from) const {
        const auto line = std::size_t(from ? from->Line : 0);
        for (std::size_t ahead = line; ahead < std::min(line + 6, _lines.size()); ahead += 2) {
            __builtin_prefetch(&_lines[ahead], 1);
        }
    }
    /// Whether a way was tapped on from the line in the situation before, which it is from now on.
    bool TappedBefore(LineRecord& record, std::size_t situation) {
        const auto kept = std::span(record.Tapped).first(record.TappedHere);
        if (std::ranges::find(kept, situation) != kept.end()) {
            return true;
        }
        if (record.TappedHere < std::size(record.Tapped)) {
            record.Tapped[record.TappedHere++] = situation;
            return false;
        }
        return !_tapped.insert(situation).second;
    }
    /// The line's visits are counted apart for the ways that reopened the chapter, whose values are texts: they use
    /// up none of the visits of the reader who stays.
    /// False, once the bound is reached, for each visit after.
    template <class Count>
    bool Visit(Count (&visits)[2], int line, int bound) const {
        Count& count = visits[_afterAReopening && line != 0 ? 1 : 0];
        if (count >= bound) {
            return false;
        }
        if (count < std::numeric_limits<Count>::max()) {
            ++count;
        }
        return true;
    }

    /// Takes the step, and taps on while the way does not branch; the ways on from where it branches are kept.
    template <class Step>
    void Follow(const Step& step) {
        On on = Take(step);
        for (; on != On::STOP && _moves < _bounds.Moves;) {
            if (on == On::TAP) {
                on = Take([this] { _engine->Next(); });
            } else {
                const auto [choiceId, answer] = _onlyAnswer;
                on = Take([this, choiceId, answer] { _engine->Choose(choiceId, answer); });
            }
        }
        if (on != On::STOP) {
            _left.insert({_engine->CurrentLine(), NotFollowedWhy::MOVES, {}});
        }
    }

    /// Where a way kept for later would go on: the answer's own line, or the line of the step taken again.
    int LineOf(const Way& way) const {
        const BaseInstruction* from = way.From ? way.From->Place.Current : nullptr;
        if (const auto* choice = from ? from->As<ChoiceInstruction>() : nullptr; choice && !way.Again) {
            for (const ChoiceOptionInstruction* option : choice->Options()) {
                if (option->Id == way.Answer) {
                    return option->Line;
                }
            }
        }
        return LineOf(from);
    }
    /// The line of the instruction where a way stands: where the reader leaves, for one that reopens.
    int LineOf(const BaseInstruction* from) const {
        if (!from) {
            // Before the chapter's first step.
            const auto& first = _engine->Script()->Instructions();
            return first.empty() ? 1 : first.front()->Line;
        }
        return from->Line;
    }

    /// On from the line where it waits, the reopened way is followed too: its values are texts now, which compare
    /// otherwise than the numbers and booleans that they were. The place is the lambda's own, as a step taken again
    /// with the views' other answer reopens from it later.
    void FollowReopened() {
        StoryEngine::Place left = std::move(_reopens.back());
        _reopens.pop_back();
        AheadOf(left.Current);
        _afterAReopening = true;
        _world.ShowsCallPhone = false;
        Follow([this, left = std::move(left)] { Reopen(left); });
    }

    /// A function of what the game's views keep. In an answer's own conditions (whether it shows, whether it is open)
    /// one that answers whether something holds is taken to hold: the ways of every answer are followed, so those of
    /// each reader are among them. Anywhere else such a one is followed with either answer; after any other the way
    /// is not followed on, and the line is named.
    ExpressionValue ReadTheViews(const QString& name, bool answers, const std::vector<OptionalValue>& arguments) {
        const int line = _engine->CurrentLine();
        if (const BaseInstruction* at = _engine->CurrentInstruction(); answers && at) {
            if (const auto* choice = at->As<ChoiceInstruction>();
                choice && !choice->Parameters.Contains(CHOICE_SHOWN)) {
                return ExpressionValue::NewBoolean(true);
            }
        }
        if (answers && !_bothAnswers) {
            _wantsBothAnswers = true;
            _readTheViews = true;
            return {};
        }
        if (answers) {
            if (const std::optional<bool> answer = AnswerOfTheViews(name, line, arguments)) {
                return ExpressionValue::NewBoolean(*answer);
            }
        }
        _readTheViews = true;
        _left.insert({line, NotFollowedWhy::VIEWS, name});
        return {};
    }

    /// A yes-or-no function of the views: every reader has one answer or the other, so the step goes on with "no",
    /// and is taken again from where it started with "yes". The same question asked again in the step has the same
    /// answer: nothing that the step does between changes what the views keep as the check plays it. None past a
    /// bound of questions in a step.
    std::optional<bool> AnswerOfTheViews(const QString& name, int line, const std::vector<OptionalValue>& arguments) {
        QString question = name + u'@' + QString::number(line);
        for (const OptionalValue& argument : arguments) {
            question += u'|' + (argument ? argument->AsString() : QString());
        }
        if (const auto asked = _askedInStep.find(question); asked != _askedInStep.end()) {
            return asked->second;
        }
        bool answer = false;
        if (_answered.size() < _forced.size()) {
            answer = _forced[_answered.size()];
        } else if (_answered.size() >= MAX_QUESTIONS_IN_A_STEP || !_beforeStep) {
            return std::nullopt;
        } else {
            std::vector<bool> yes = _answered;
            yes.push_back(true);
            _open.push_back({.From = _beforeStep,
                             .Again = std::make_unique<Again>(_step, std::move(yes)),
                             .CallOpen = _callOpenBeforeStep,
                             .AfterAReopening = _afterAReopening});
        }
        _answered.push_back(answer);
        _askedInStep.emplace(std::move(question), answer);
        return answer;
    }

    /// Takes one step. Where the reader has only one way on from where it stands, a tap or the one answer shown, it
    /// says so, and the way is followed without a copy of its place.
    template <class Step>
    On Take(const Step& step) {
        _stage->StartStep();
        _givenUpAt = 0;
        _readTheViews = false;
        _answered.clear();
        _askedInStep.clear();
        if (_bothAnswers) {
            _beforeStep = std::make_shared<const Kept>(Kept{.Place = _engine->Here()});
            _callOpenBeforeStep = _world.ShowsCallPhone;
            _step = step;
        }
        step();
        // The answers that a way is taken again with are those of its first step.
        _forced.clear();
        _moves += _engine->MovesWithoutTheReader();
        if (_readTheViews || _stage->Finished) {
            return On::STOP;
        }
        if (_givenUpAt != 0) {
            Note(_givenUpAt);
            return On::STOP;
        }
        const int line = _engine->CurrentLine();
        // The stage holds the choice until the next step.
        const ChoiceModel* choice = _stage->Choice.Get();
        // The game saves no place while a call is open: a reader who leaves there opens the chapter before it.
        LineRecord& here = RecordOf(line);
        if (_bounds.Reopens && !_world.ShowsCallPhone && !here.Reopened && _engine->Changes() != _reopenedAfter) {
            // A way that leaves the chapter there: once on each line, and again only once a value has changed.
            _reopenedAfter = _engine->Changes();
            // Reopening takes the tree as parsed: the cursors of this one are not needed.
            StoryEngine::Place left = _engine->ValuesHere();
            if (ReopeningChanges(left)) {
                here.Reopened = true;
                _reopens.push_back(std::move(left));
            }
        }
        if (!choice || choice->Options.size() < 2) {
            // A way that comes where another came with the same values goes on as that one did.
            if (TappedBefore(here, qHashMulti(_engine->Situation(), _world.ShowsCallPhone)) ||
                !Visit(here.Taps, line, _bounds.TapsOnALine)) {
                return On::STOP;
            }
            if (choice) {
                _onlyAnswer = {choice->ChoiceId, choice->Options.front()->Id};
                return On::ANSWER;
            }
            return On::TAP;
        }
        const auto place = std::make_shared<const Kept>(Kept{_engine->Here(), choice->ChoiceId});
        // Where the story stands with the same values and the same cursors of the tree, it goes on as it did.
        const std::size_t situation = qHashMulti(_engine->Situation(), place->Place.Cursors, _world.ShowsCallPhone);
        if (!_seen.insert(situation).second || !Visit(here.Branches, line, _bounds.StopsOnALine)) {
            return On::STOP;
        }
        // The first answer on top, to be followed first.
        for (auto option = choice->Options.rbegin(); option != choice->Options.rend(); ++option) {
            _open.push_back({.From = place,
                             .Answer = (*option)->Id,
                             .CallOpen = _world.ShowsCallPhone,
                             .AfterAReopening = _afterAReopening});
        }
        return On::STOP;
    }

    /// As the game opens the chapter again at the line where the reader left it: from the tree as parsed, with the
    /// values saved as their texts and read back.
    void Reopen(const StoryEngine::Place& left) { _engine->Reopen(left, _start); }

    /// The loop that the step went round when it was given up: the jumps since the story last came to the label of
    /// the last one, that one included. A jump to a label that is missing goes on after it, and is none of them.
    void Note(int line) {
        std::vector<const GotoInstruction*> taken = _stage->Jumps;
        if (const BaseInstruction* standing = _engine->FindInstruction(line); standing && standing->AsGoto()) {
            taken.push_back(standing->AsGoto());
        }
        std::vector<const GotoInstruction*>& jumps = _found[line];
        if (taken.empty()) {
            return;
        }
        const QString& target = taken.back()->Name;
        for (auto jump = taken.rbegin(); jump != taken.rend(); ++jump) {
            if (jump != taken.rbegin() && (*jump)->Name == target) {
                break;
            }
            if (_engine->FindLabel((*jump)->Name) && std::ranges::find(jumps, *jump) == jumps.end()) {
                jumps.push_back(*jump);
            }
        }
    }

    WaysBounds _bounds;
    KnownCommandFacts::World _world;
    Ref<Stage> _stage;
    Ref<StoryEngine> _engine;
    StoryEngine::Place _start;
    std::vector<Way> _open;
    /// Where the ways that leave the chapter open it again: the values alone, each its own, as they are many.
    std::vector<StoryEngine::Place> _reopens;
    // Open addressing: a long chapter puts hundreds of thousands of situations here.
    boost::unordered_flat_set<std::size_t> _seen;
    boost::unordered_flat_set<std::size_t> _tapped;
    std::vector<LineRecord> _lines;
    std::map<int, std::vector<const GotoInstruction*>> _found;
    std::set<NotFollowed, NotFollowedOrder> _left;
    long long _moves = 0;
    std::pair<QString, int> _onlyAnswer;
    std::uint64_t _reopenedAfter = ~std::uint64_t(0);
    int _givenUpAt = 0;
    bool _readTheViews = false;
    const bool _bothAnswers;
    bool _wantsBothAnswers = false;
    // The step that is being taken and where it started, while the views' answers are followed both ways.
    std::shared_ptr<const Kept> _beforeStep;
    std::function<void()> _step;
    bool _callOpenBeforeStep = false;
    std::vector<bool> _forced;
    std::vector<bool> _answered;
    std::map<QString, bool> _askedInStep;
    bool _readTheHalf = false;
    bool _afterAReopening = false;
};

} // namespace

std::vector<GivenUp> FindGivenUp(const Ref<BlockInstruction>& root, const WaysBounds& bounds, const StartValues& held,
                                 const ChapterBook& book, WaysFollowed* followed) {
    // Most chapters ask the views nothing that has a yes or a no: their steps are taken without a place kept before
    // each. One that does is followed again with them.
    const StoryEngine::TreeIndex index(*root);
    const auto find = [&](bool groupA, bool& readTheHalf) {
        {
            Ways ways(root, index, bounds, groupA, held, book, false);
            std::vector<GivenUp> found = ways.Find(followed);
            if (!ways.WantsBothAnswers()) {
                readTheHalf = ways.ReadTheHalf();
                return found;
            }
        }
        Ways ways(root, index, bounds, groupA, held, book, true);
        std::vector<GivenUp> found = ways.Find(followed);
        readTheHalf = ways.ReadTheHalf();
        return found;
    };
    bool readTheHalf = false;
    std::vector<GivenUp> found = find(true, readTheHalf);
    if (!readTheHalf) {
        return found;
    }
    // The readers of the other half, where the chapter tells them apart: each line once, with the jumps of both.
    bool otherHalf = false;
    for (GivenUp& other : find(false, otherHalf)) {
        const auto same = std::ranges::find(found, other.Line, &GivenUp::Line);
        if (same == found.end()) {
            found.push_back(std::move(other));
            continue;
        }
        for (const GotoInstruction* jump : other.Jumps) {
            if (std::ranges::find(same->Jumps, jump) == same->Jumps.end()) {
                same->Jumps.push_back(jump);
            }
        }
        std::ranges::sort(same->Jumps, {}, &GotoInstruction::Line);
    }
    std::ranges::sort(found, {}, &GivenUp::Line);
    if (followed) {
        // Each place once for the readers of both halves.
        std::ranges::stable_sort(followed->Left, NotFollowedOrder());
        followed->Left.erase(std::unique(followed->Left.begin(), followed->Left.end()), followed->Left.end());
    }
    return found;
}

} // namespace Taleon::Editor
