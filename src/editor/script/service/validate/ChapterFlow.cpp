#include "editor/script/service/validate/ChapterFlow.h"

#include "editor/script/service/validate/KnownVariables.h"
#include "engine/StoryEngine.h"
#include "engine/instruction/CallInstruction.h"
#include "engine/instruction/ChoiceInstruction.h"
#include "engine/instruction/FlowInstructions.h"
#include "engine/instruction/IfInstruction.h"
#include "engine/instruction/TextInstruction.h"
#include "engine/method/CallRegistrations.h"
#include "game/story/calls/CommandPaces.h"
#include "platform/json/Json.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <numeric>
#include <queue>
#include <typeinfo>

namespace Taleon::Editor {
namespace {

/// Not a line: the chapter's end, or, among the lines that may follow one, somewhere that cannot be told. Among the
/// lines that follow at once, it also stands for a line that waits: a path that gets there goes on.
constexpr int LEAVES = -1;
/// No second line follows.
constexpr int NONE = -2;

using Bits = KnownVariables::Bits;
constexpr std::size_t BITS = KnownVariables::BITS;

/// What the chapter tells of a command: the parameters that read nothing of the story, with the command table's
/// defaults for those left out. The book's names, the ads and the phone call's panel are the game's to tell; with
/// them, a command only chooses between going on at once and by itself.
class ChapterCommandFacts final : public ICommandFacts {
public:
    explicit ChapterCommandFacts(const CallInstruction& call) : _call(call) {}

    std::optional<QString> Parameter(const QString& name) const override {
        const CallRegistration* command = CallRegistrations::Get(_call.Method);
        const std::vector<CallParam> none;
        const auto& params = command ? command->Params() : none;
        const auto param = std::ranges::find(params, name, &CallParam::Name);
        const ExpressionPtr* expression = _call.Parameters.Find(name);
        if (!expression && param != params.end()) {
            expression = _call.Parameters.Find(CallParameters::KeyOf(param->Index));
        }
        if (!expression || !*expression) {
            return param != params.end() ? param->DefaultValue.AsString() : QString();
        }
        const KnownVariables nothing;
        const KnownVariables::Reading reading(nothing, nullptr);
        const QString value = (*expression)->Evaluate(reading).AsString();
        return reading.ReadTheStory ? std::nullopt : std::optional(value);
    }
    std::optional<bool> IsCharacter(const QString&) const override { return std::nullopt; }
    std::optional<bool> IsProperty(const QString&) const override { return std::nullopt; }
    std::optional<bool> CanShowAd() const override { return std::nullopt; }
    std::optional<bool> ShowsCallPhone() const override { return std::nullopt; }

private:
    const CallInstruction& _call;
};

/// The lines of a chapter as the engine steps through them. Built in one walk of the tree; then what the chapter
/// tells of its variables is found, conditions and choices are read by it, and the lines that may follow each one
/// at once give the cycles that never wait.
class Flow {
public:
    Flow(const BlockInstruction& root, std::optional<QSet<QString>> earlier) : _variables(std::move(earlier)) {
        Link(root.Instructions(), LEAVES, -1);
        _variables.Close();
        ResolveJumps();
        if (_variables.Count() > 0) {
            FindAssigned();
        }
        ReadConditions();
        ReadChoices();
        FollowBranchLabels();
        LinkAtOnce();
    }

    /// The jumps, in script order, that come round to themselves without reaching a line that goes on.
    std::vector<const GotoInstruction*> EndlessJumps() const {
        const std::vector<bool> stuck = Stuck();
        const std::vector<int> cycleSize = CycleSizes(stuck);
        const std::vector<bool> stepped = Steps(*this).Endless();
        if (std::ranges::none_of(_jumps, [&](const auto& jump) { return stuck[jump.first] || stepped[jump.first]; })) {
            return {};
        }
        const std::vector<bool> reached = Reached();
        std::vector<const GotoInstruction*> jumps;
        for (const auto& [node, jump] : _jumps) {
            // A jump to a missing label is passed over, and reported as missing; a loop that the story never
            // enters holds no reader.
            const bool endless = (stuck[node] && cycleSize[node] > 1) || stepped[node];
            if (endless && reached[node] && _labels.contains(jump->Name)) {
                jumps.push_back(jump);
            }
        }
        return jumps;
    }

private:
    using List = BlockInstruction::List;

    enum class Kind : std::uint8_t { WAITS, PASSES, JUMP, CONDITION, CHOICE, BLOCK };
    /// How a choice is taken once the story has come back to it often enough.
    enum class Answering : std::uint8_t { WAITS, PASSED_OVER, RUNS_OUT };

    struct Node {
        BaseInstruction* Line = nullptr;
        Kind Is = Kind::WAITS;
        /// What follows in its list, or after its list.
        int After = LEAVES;
        /// A block's first line; a condition's first line when it holds.
        int First = LEAVES;
        /// A condition's first line when it does not hold.
        int Else = LEAVES;
        /// A condition whose value the chapter tells: the first line of the branch that it takes.
        std::optional<int> Taken;
        /// A command that may jump to a label.
        bool MayLeave = false;
        /// A label's branch of a condition, or -1 outside conditions.
        int Branch = -1;
        /// A choice's place among the choices.
        int Choice = -1;
        /// The lines that may follow at once, without the reader.
        std::array<int, 2> Next{NONE, NONE};
    };

    struct ChoiceLines {
        int Node = 0;
        /// The first line of each answer, in order.
        std::vector<int> Answers;
        Answering Taken = Answering::WAITS;
        /// Shown every time with an answer that is shown every time: the reader always takes one of its answers.
        bool AlwaysAnswered = false;
    };

    /// One branch of a condition, and the branch that holds the condition.
    struct Branch {
        int Condition = 0;
        bool Else = false;
        int Outer = -1;
    };

    /// Gives the lines of `list` their places, and returns the first one's place (`after` for no line). `after` is
    /// what follows the list once it has run out, `branch` the branch of a condition that holds it, or -1.
    int Link(const List& list, int after, int branch) {
        if (list.empty()) {
            return after;
        }
        const int first = int(_nodes.size());
        _nodes.resize(_nodes.size() + list.size());
        _scriptOrder.resize(_nodes.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const int node = first + int(i);
            _nodes[node].Line = list[i].get();
            _nodes[node].After = i + 1 < list.size() ? node + 1 : after;
            Read(*list[i], node, branch);
        }
        return first;
    }

    void Read(BaseInstruction& line, int node, int branch) {
        _scriptOrder[std::size_t(node)] = _read++;
        Node& it = _nodes[node];
        const int after = it.After;
        const std::type_info& type = typeid(line);
        if (type == typeid(TextInstruction)) {
            it.Is = static_cast<const TextInstruction&>(line).GetText().isEmpty() ? Kind::PASSES : Kind::WAITS;
        } else if (type == typeid(GotoInstruction)) {
            it.Is = Kind::JUMP;
            _jumps.emplace_back(node, &static_cast<const GotoInstruction&>(line));
        } else if (type == typeid(LabelInstruction)) {
            it.Is = Kind::PASSES;
            AddLabel(static_cast<const LabelInstruction&>(line).Name, node, branch);
        } else if (type == typeid(SetInstruction)) {
            it.Is = Kind::PASSES;
            _variables.Assigned(static_cast<const SetInstruction&>(line));
        } else if (type == typeid(IfInstruction)) {
            auto& condition = static_cast<IfInstruction&>(line);
            const auto yesBranch = int(_branches.size());
            _branches.push_back({.Condition = node, .Else = false, .Outer = branch});
            _branches.push_back({.Condition = node, .Else = true, .Outer = branch});
            const int yes = Link(condition.IfBlockInstruction().Instructions(), after, yesBranch);
            const int no = Link(condition.ElseBlockInstruction().Instructions(), after, yesBranch + 1);
            _nodes[node].Is = Kind::CONDITION;
            _nodes[node].First = yes;
            _nodes[node].Else = no;
        } else if (type == typeid(ChoiceInstruction)) {
            // After the chosen answer's lines the story goes on after the choice.
            const auto& choice = static_cast<const ChoiceInstruction&>(line);
            const auto index = _choices.size();
            it.Is = Kind::CHOICE;
            it.Choice = int(index);
            _choices.push_back({.Node = node, .AlwaysAnswered = AlwaysAnswered(choice)});
            for (const ChoiceOptionInstruction* option : choice.Options()) {
                const int first = Link(option->Instructions(), after, branch);
                _choices[index].Answers.push_back(first);
            }
        } else if (type == typeid(CallInstruction)) {
            ReadCall(static_cast<const CallInstruction&>(line), it);
        } else if (BlockInstruction* block = line.AsBlock()) {
            const int first = Link(block->Instructions(), after, branch);
            _nodes[node].Is = Kind::BLOCK;
            _nodes[node].First = first;
        }
    }

    /// Whether the constants alone tell that the choice shows, and shows an answer that is not taken once.
    bool AlwaysAnswered(const ChoiceInstruction& choice) const {
        const auto always = [this](const auto& read) { return _variables.Value(read, nullptr) == true; };
        return always([&choice](const IEvalContext& reading) { return choice.CanShow(reading); }) &&
               std::ranges::any_of(choice.Options(), [&always](const ChoiceOptionInstruction* option) {
                   return always([option](const IEvalContext& reading) { return option->CanShow(reading); }) &&
                          always([option](const IEvalContext& reading) { return !option->IsOnce(reading); });
               });
    }

    void ReadCall(const CallInstruction& call, Node& node) {
        node.Is = CommandPaces::Of(call.Method, ChapterCommandFacts(call)).SurelyWaitsForTheReader() ? Kind::WAITS
                                                                                                     : Kind::PASSES;
        node.MayLeave = MayJump(call);
        _anyLeaves = _anyLeaves || node.MayLeave;
        if (call.Method.compare(QLatin1String("globalGet"), Qt::CaseInsensitive) == 0) {
            // It sets the variable `var`, or without one the variable named like the global one.
            const std::optional<QString> variable = Constant(call, "var", 1);
            _variables.SetByCommand(variable && variable->isEmpty() ? Constant(call, "id", 0) : variable);
        }
    }

    /// The look's check jumps to the label that it names when the reader turns the look down.
    static bool MayJump(const CallInstruction& call) {
        return call.Method.compare(QLatin1String("confirmLook"), Qt::CaseInsensitive) == 0;
    }

    /// A parameter, by name or by place, that reads nothing of the story; an empty text when it is not given.
    static std::optional<QString> Constant(const CallInstruction& call, const QString& name, int position) {
        const ExpressionPtr* expression = call.Parameters.Find(name);
        if (!expression) {
            expression = call.Parameters.Find(CallParameters::KeyOf(position));
        }
        if (!expression || !*expression) {
            return QString();
        }
        const KnownVariables none;
        const KnownVariables::Reading reading(none, nullptr);
        const QString value = (*expression)->Evaluate(reading).AsString();
        return reading.ReadTheStory ? std::nullopt : std::optional(value);
    }

    /// The game takes the first label of a name, in script order, that stands in no condition or only in branches
    /// that their conditions selected the last time they ran. So a label in the branch of an earlier one of its name,
    /// or in a branch inside that one, is never found: it is left out, and a name written a thousand times in one
    /// branch costs what one label does.
    void AddLabel(const QString& name, int node, int branch) {
        _nodes[node].Branch = branch;
        LabelsOfName& labels = _labels[name];
        if (labels.Outside) {
            return;
        }
        for (int outer = branch; outer >= 0; outer = _branches[std::size_t(outer)].Outer) {
            if (labels.Branches.contains(outer)) {
                return;
            }
        }
        labels.Found.push_back(node);
        if (branch < 0) {
            labels.Outside = true;
        } else {
            labels.Branches.insert(branch);
            _labelsInConditions.insert(name);
        }
    }

    /// The labels of a name that a jump may find, in script order.
    const std::vector<int>& LabelsNamed(const QString& name) const {
        static const std::vector<int> NONE_FOUND;
        const auto labels = _labels.constFind(name);
        return labels == _labels.cend() ? NONE_FOUND : labels->Found;
    }

    void ResolveJumps() {
        _jumpTargets.resize(_nodes.size());
        for (const auto& [node, jump] : _jumps) {
            std::vector<int>& targets = _jumpTargets[node];
            targets = LabelsNamed(jump->Name);
            // Without a label outside conditions, or any label, a jump that finds none goes on after it.
            if (targets.empty() || _nodes[std::size_t(targets.back())].Branch >= 0) {
                targets.push_back(_nodes[node].After);
            }
        }
    }

    /// Calls `visit` with each line that may follow `node`, the reader's part included, and `LEAVES` for the
    /// chapter's end or a place that cannot be told.
    template <class Visit>
    void ForEachThen(int node, const Visit& visit) const {
        const Node& it = _nodes[node];
        switch (it.Is) {
        case Kind::WAITS:
        case Kind::PASSES:
            visit(it.After);
            if (it.MayLeave) {
                visit(LEAVES);
            }
            return;
        case Kind::JUMP:
            for (const int target : _jumpTargets[node]) {
                visit(target);
            }
            return;
        case Kind::CONDITION:
            if (it.Taken) {
                visit(*it.Taken);
            } else {
                visit(it.First);
                visit(it.Else);
            }
            return;
        case Kind::CHOICE:
            for (const int answer : ChoiceOf(node).Answers) {
                visit(answer);
            }
            // A choice that is passed over, or whose answers run out, goes on after it.
            if (!ChoiceOf(node).AlwaysAnswered) {
                visit(it.After);
            }
            return;
        case Kind::BLOCK: visit(it.First); return;
        }
    }

    const ChoiceLines& ChoiceOf(int node) const { return _choices[std::size_t(_nodes[node].Choice)]; }

    /// For each line, the known variables that every way to it has assigned before it runs: the chapter's start
    /// holds none, nor does a label when a command may jump anywhere.
    void FindAssigned() {
        const std::size_t words = (_variables.Count() + BITS - 1) / BITS;
        _words = words;
        _assigned.assign(_nodes.size() * words, ~Bits(0));
        std::vector<bool> reached(_nodes.size(), false);
        std::vector<int> open;
        const auto enter = [&](int node) {
            std::fill_n(_assigned.begin() + std::ptrdiff_t(std::size_t(node) * words), words, Bits(0));
            reached[node] = true;
            open.push_back(node);
        };
        if (!_nodes.empty()) {
            enter(0);
        }
        if (_anyLeaves) {
            for (const LabelsOfName& labels : _labels) {
                std::ranges::for_each(labels.Found, enter);
            }
        }
        std::vector<Bits> out(words);
        while (!open.empty()) {
            const int node = open.back();
            open.pop_back();
            std::copy_n(AssignedAt(node), words, out.begin());
            if (const auto* assignment = dynamic_cast<const SetInstruction*>(_nodes[node].Line)) {
                if (const int bit = _variables.BitOf(assignment->Property); bit >= 0) {
                    out[std::size_t(bit) / BITS] |= Bits(1) << (std::size_t(bit) % BITS);
                }
            }
            ForEachThen(node, [&](int next) {
                if (next < 0) {
                    return;
                }
                Bits* in = _assigned.data() + std::size_t(next) * words;
                bool changed = !reached[next];
                reached[next] = true;
                for (std::size_t word = 0; word < words; ++word) {
                    const Bits meet = in[word] & out[word];
                    changed = changed || meet != in[word];
                    in[word] = meet;
                }
                if (changed) {
                    open.push_back(next);
                }
            });
        }
        // A line that no way reaches knows nothing.
        for (std::size_t node = 0; node < _nodes.size(); ++node) {
            if (!reached[node]) {
                std::fill_n(_assigned.begin() + std::ptrdiff_t(node * words), words, Bits(0));
            }
        }
    }

    const Bits* AssignedAt(int node) const {
        return _assigned.empty() ? nullptr : _assigned.data() + std::size_t(node) * _words;
    }

    void ReadConditions() {
        for (std::size_t node = 0; node < _nodes.size(); ++node) {
            Node& it = _nodes[node];
            if (it.Is != Kind::CONDITION) {
                continue;
            }
            const auto& condition = static_cast<const IfInstruction&>(*it.Line);
            const std::optional<bool> holds = _variables.Value(
                [&condition](const IEvalContext& reading) { return condition.ProcessCondition(reading); },
                AssignedAt(int(node)));
            if (holds) {
                it.Taken = *holds ? it.First : it.Else;
            }
        }
    }

    /// Where the choice stands once the reader has come back to it often enough.
    Answering ReadChoice(const ChoiceLines& lines) const {
        const auto& choice = static_cast<const ChoiceInstruction&>(*_nodes[lines.Node].Line);
        const Bits* assigned = AssignedAt(lines.Node);
        const auto known = [&](const auto& read) { return _variables.Value(read, assigned); };
        if (choice.Options().empty() ||
            known([&choice](const IEvalContext& reading) { return choice.CanShow(reading); }) == false) {
            return Answering::PASSED_OVER;
        }
        bool runsOut = false;
        for (std::size_t answer = 0; answer < choice.Options().size(); ++answer) {
            const ChoiceOptionInstruction* option = choice.Options()[answer];
            if (known([option](const IEvalContext& reading) { return option->CanShow(reading); }) == false) {
                continue;
            }
            if (!MayBeTakenAtAnyTime(*option) ||
                (known([option](const IEvalContext& reading) { return option->IsOnce(reading); }) != true &&
                 !HidesItself(*option, assigned))) {
                return Answering::WAITS;
            }
            runsOut = true;
        }
        return runsOut ? Answering::RUNS_OUT : Answering::PASSED_OVER;
    }

    /// An answer whose first lines set the variables that then hide it is taken only once: what the chapter alone
    /// tells holds from then on. Its lines are read up to the first that may lead elsewhere.
    bool HidesItself(const ChoiceOptionInstruction& option, const Bits* assigned) const {
        if (_variables.Count() == 0) {
            return false;
        }
        std::vector<Bits> set(assigned, assigned + _words);
        bool sets = false;
        for (const auto& line : option.Instructions()) {
            const BaseInstruction& instruction = *line;
            const std::type_info& type = typeid(instruction);
            if (type == typeid(SetInstruction)) {
                if (const int bit = _variables.BitOf(static_cast<const SetInstruction&>(instruction).Property);
                    bit >= 0) {
                    set[std::size_t(bit) / BITS] |= Bits(1) << (std::size_t(bit) % BITS);
                    sets = true;
                }
            } else if (type != typeid(TextInstruction) && type != typeid(LabelInstruction) &&
                       !(type == typeid(CallInstruction) &&
                         !MayJump(static_cast<const CallInstruction&>(instruction)))) {
                break;
            }
        }
        return sets && _variables.Value([&option](const IEvalContext& reading) { return option.CanShow(reading); },
                                        set.data()) == false;
    }

    /// An answer that costs diamonds, an advertisement or a relation or property that may be lacking may never be
    /// taken, and then it stays.
    static bool MayBeTakenAtAnyTime(const ChoiceOptionInstruction& option) {
        static const QString GATES[] = {"price", "ad", "relation", "prop"};
        return std::ranges::none_of(GATES, [&option](const QString& gate) { return option.Parameters.Contains(gate); });
    }

    void ReadChoices() {
        if (_choices.empty()) {
            return;
        }
        std::vector<int> comesBack;
        for (ChoiceLines& lines : _choices) {
            lines.Taken = ReadChoice(lines);
            if (lines.Taken == Answering::RUNS_OUT) {
                comesBack.push_back(int(&lines - _choices.data()));
            }
        }
        if (comesBack.empty()) {
            return;
        }
        BackTo back(*this);
        for (const int index : comesBack) {
            ChoiceLines& lines = _choices[std::size_t(index)];
            if (!back.EveryAnswerReturns(lines)) {
                lines.Taken = Answering::WAITS;
            }
        }
    }

    /// Whether every way from a choice's answers, the reader's part included, comes back to the choice: only then
    /// are answers that are taken once all used up. The lines from which every way leads to the choice are found
    /// backwards from it. The work for all choices together is bounded by the chapter's size; a choice beyond that
    /// is taken to wait.
    class BackTo {
    public:
        explicit BackTo(const Flow& flow) : _flow(flow) {
            const std::size_t count = flow._nodes.size();
            _ways.assign(count, 0);
            _firstBefore.assign(count + 1, 0);
            for (std::size_t node = 0; node < count; ++node) {
                flow.ForEachThen(int(node), [&](int next) {
                    ++_ways[node];
                    if (next >= 0) {
                        ++_firstBefore[std::size_t(next) + 1];
                    }
                });
            }
            std::partial_sum(_firstBefore.begin(), _firstBefore.end(), _firstBefore.begin());
            _before.resize(std::size_t(_firstBefore.back()));
            std::vector<int> filled(_firstBefore.begin(), _firstBefore.end() - 1);
            for (std::size_t node = 0; node < count; ++node) {
                flow.ForEachThen(int(node), [&](int next) {
                    if (next >= 0) {
                        _before[std::size_t(filled[std::size_t(next)]++)] = int(node);
                    }
                });
            }
            _budget = 8 * (count + _before.size()) + 100'000;
        }

        bool EveryAnswerReturns(const ChoiceLines& lines) {
            const std::vector<bool>& returns = Returning(lines.Node);
            const auto& choice = static_cast<const ChoiceInstruction&>(*_flow._nodes[lines.Node].Line);
            for (std::size_t answer = 0; answer < lines.Answers.size(); ++answer) {
                const int first = lines.Answers[answer];
                if (_gaveUp || first < 0 || !returns[std::size_t(first)]) {
                    // An answer that is always hidden need not come back.
                    const ChoiceOptionInstruction* option = choice.Options()[answer];
                    if (_gaveUp || _flow._variables.Value(
                                       [option](const IEvalContext& reading) { return option->CanShow(reading); },
                                       _flow.AssignedAt(lines.Node)) != false) {
                        return false;
                    }
                }
            }
            return true;
        }

    private:
        const std::vector<bool>& Returning(int target) {
            for (const int node : _touched) {
                _returns[std::size_t(node)] = false;
            }
            _touched.clear();
            if (_returns.empty()) {
                _returns.assign(_flow._nodes.size(), false);
                _waysLeft.assign(_flow._nodes.size(), 0);
                _stamp.assign(_flow._nodes.size(), 0);
            }
            ++_round;
            std::vector<int> open{target};
            _returns[std::size_t(target)] = true;
            _touched.push_back(target);
            while (!open.empty() && !_gaveUp) {
                const int node = open.back();
                open.pop_back();
                for (int at = _firstBefore[std::size_t(node)]; at < _firstBefore[std::size_t(node) + 1]; ++at) {
                    const auto previous = std::size_t(_before[std::size_t(at)]);
                    if (_budget-- == 0) {
                        _gaveUp = true;
                        break;
                    }
                    if (_returns[previous]) {
                        continue;
                    }
                    if (_stamp[previous] != _round) {
                        _stamp[previous] = _round;
                        _waysLeft[previous] = _ways[previous];
                    }
                    if (--_waysLeft[previous] == 0) {
                        _returns[previous] = true;
                        _touched.push_back(int(previous));
                        open.push_back(int(previous));
                    }
                }
            }
            return _returns;
        }

        const Flow& _flow;
        /// How many lines may follow each line, the chapter's end counted.
        std::vector<int> _ways;
        std::vector<int> _firstBefore;
        std::vector<int> _before;
        std::vector<bool> _returns;
        std::vector<int> _waysLeft;
        std::vector<unsigned> _stamp;
        unsigned _round = 0;
        std::vector<int> _touched;
        std::size_t _budget = 0;
        bool _gaveUp = false;
    };

    /// The lines that follow each line without the reader.
    void LinkAtOnce() {
        for (std::size_t node = 0; node < _nodes.size(); ++node) {
            Node& it = _nodes[node];
            switch (it.Is) {
            case Kind::WAITS: it.Next = {LEAVES, NONE}; break;
            case Kind::PASSES: it.Next = {it.After, NONE}; break;
            case Kind::JUMP: it.Next = JumpAtOnce(int(node)); break;
            case Kind::CONDITION:
                it.Next = it.Taken ? std::array{*it.Taken, NONE} : std::array{it.First, it.Else};
                break;
            case Kind::CHOICE:
                it.Next = {ChoiceOf(int(node)).Taken == Answering::WAITS ? LEAVES : it.After, NONE};
                break;
            case Kind::BLOCK: it.Next = {it.First, NONE}; break;
            }
        }
    }

    /// Where a jump may go. More than two places are taken as one that cannot be told, as is a label inside a
    /// condition when the branches that the story has taken were not followed.
    std::array<int, 2> JumpAtOnce(int node) const {
        const std::vector<int>& targets = _jumpTargets[node];
        const QString& name = static_cast<const GotoInstruction&>(*_nodes[node].Line).Name;
        if ((!_branchesFollowed && _labelsInConditions.contains(name)) || targets.size() > 2) {
            return {LEAVES, NONE};
        }
        return {targets.front(), targets.size() > 1 ? targets[1] : NONE};
    }

    /// What the conditions that hold labels may have selected the last time they ran: a bit for each such condition
    /// in each of the three masks, so that a line's record is three words.
    struct Selection {
        std::uint32_t NotRun = 0;
        std::uint32_t If = 0;
        std::uint32_t Else = 0;

        bool operator==(const Selection&) const = default;
        /// Takes in what `other` may hold too; true when that adds anything.
        bool Widen(const Selection& other) {
            const Selection before = *this;
            NotRun |= other.NotRun;
            If |= other.If;
            Else |= other.Else;
            return *this != before;
        }
        /// The conditions of `chain` have selected the branches of `needed` (If or Else bits).
        Selection Selecting(std::uint32_t chain, const Selection& needed) const {
            return {.NotRun = NotRun & ~chain, .If = (If & ~chain) | needed.If, .Else = (Else & ~chain) | needed.Else};
        }
    };
    /// Beyond this many conditions that hold labels, the branches are not followed: each is a bit of a word.
    static constexpr std::size_t MAX_LABELLED_CONDITIONS = 32;

    /// Follows what each condition that holds a label may have selected when the story stands on each line, and so
    /// where each jump to such a label may go: the engine finds a label in a branch only while its condition, and
    /// each one around it, has selected that branch the last time it ran. A line's record only grows, by a bit at a
    /// time, so each line is read again at most three times for each such condition.
    void FollowBranchLabels() {
        if (_labelsInConditions.isEmpty()) {
            return;
        }
        _slotOf.assign(_nodes.size(), -1);
        int width = 0;
        for (const LabelsOfName& labels : _labels) {
            for (const int label : labels.Found) {
                for (int branch = _nodes[label].Branch; branch >= 0; branch = _branches[std::size_t(branch)].Outer) {
                    if (int& slot = _slotOf[std::size_t(_branches[std::size_t(branch)].Condition)]; slot < 0) {
                        slot = width++;
                    }
                }
            }
        }
        if (std::size_t(width) > MAX_LABELLED_CONDITIONS) {
            return;
        }
        const std::uint32_t all = width == 32 ? ~std::uint32_t(0) : (std::uint32_t(1) << width) - 1;
        std::vector<Selection> at(_nodes.size());
        std::vector<bool> open(_nodes.size(), false);
        // Lines are read in script order, which the story mostly follows: a line is mostly read once the lines
        // before it have been, and again only when a jump back has widened what it may hold.
        const auto later = [this](int a, int b) { return _scriptOrder[std::size_t(a)] > _scriptOrder[std::size_t(b)]; };
        std::priority_queue<int, std::vector<int>, decltype(later)> toRead(later);
        const auto flow = [&](int next, const Selection& selected) {
            if (next >= 0 && at[std::size_t(next)].Widen(selected) && !open[std::size_t(next)]) {
                open[std::size_t(next)] = true;
                toRead.push(next);
            }
        };
        if (!_nodes.empty()) {
            flow(0, {.NotRun = all});
        }
        if (_anyLeaves) {
            for (const LabelsOfName& labels : _labels) {
                for (const int label : labels.Found) {
                    flow(label, {.NotRun = all, .If = all, .Else = all});
                }
            }
        }
        while (!toRead.empty()) {
            const int node = toRead.top();
            toRead.pop();
            open[std::size_t(node)] = false;
            const Selection out = at[std::size_t(node)];
            const Node& it = _nodes[node];
            if (const int slot = _slotOf[std::size_t(node)]; it.Is == Kind::CONDITION && slot >= 0) {
                const std::uint32_t bit = std::uint32_t(1) << slot;
                // Both branches may be empty and start at the same line: then neither holds a label.
                if (!it.Taken || *it.Taken == it.First) {
                    flow(it.First, out.Selecting(bit, {.If = bit}));
                }
                if (!it.Taken || *it.Taken != it.First) {
                    flow(it.Else, out.Selecting(bit, {.Else = bit}));
                }
            } else if (it.Is == Kind::JUMP) {
                ForEachJumpTarget(node, out, flow);
            } else {
                ForEachThen(node, [&](int next) { flow(next, out); });
            }
        }
        for (const auto& [node, jump] : _jumps) {
            std::vector<int>& targets = _jumpTargets[node];
            targets.clear();
            ForEachJumpTarget(node, at[std::size_t(node)], [&targets](int target, const Selection&) {
                if (std::ranges::find(targets, target) == targets.end()) {
                    targets.push_back(target);
                }
            });
        }
        _branchesFollowed = true;
        _selectedAt = std::move(at);
    }

    /// The branches, as If and Else bits, that must be selected for the game to find `label`.
    Selection Needs(int label) const {
        Selection needed;
        for (int branch = _nodes[label].Branch; branch >= 0; branch = _branches[std::size_t(branch)].Outer) {
            const Branch& it = _branches[std::size_t(branch)];
            const std::uint32_t bit = std::uint32_t(1) << _slotOf[std::size_t(it.Condition)];
            (it.Else ? needed.Else : needed.If) |= bit;
        }
        return needed;
    }

    /// Calls `visit` with each label that the jump may find where the conditions may have selected `selected`, and
    /// what they have selected once it is found there; with the line after the jump when it may find none.
    template <class Visit>
    void ForEachJumpTarget(int node, const Selection& selected, const Visit& visit) const {
        const QString& name = static_cast<const GotoInstruction&>(*_nodes[node].Line).Name;
        for (const int label : LabelsNamed(name)) {
            const Selection needed = Needs(label);
            const std::uint32_t chain = needed.If | needed.Else;
            const bool possible = (needed.If & ~selected.If) == 0 && (needed.Else & ~selected.Else) == 0;
            if (possible) {
                visit(label, selected.Selecting(chain, needed));
            }
            const bool sure = possible && (chain & selected.NotRun) == 0 && (needed.If & selected.Else) == 0 &&
                              (needed.Else & selected.If) == 0;
            if (sure) {
                return;
            }
        }
        visit(_nodes[node].After, selected);
    }

    /// Takes the steps that the game takes without the reader, from each place where a step starts: the chapter's
    /// start, the line after each line that waits and the first line of each answer. What the chapter tells there is
    /// known: at the start, that nothing is set but what earlier chapters may have set, and everywhere what no line
    /// changes; on the way, what the lines set, each condition's branch and which spelling of a variable the engine
    /// writes. A step stops where it reads what is not known, and comes round for ever where it comes back to a jump
    /// with all that it knows as before, or runs past the engine's limit of lines without waiting, as a counter that
    /// runs out long after it does. Those steps' jumps are the loops that the game gives up.
    class Steps {
    public:
        explicit Steps(const Flow& flow) : _flow(flow) {
            for (const auto& [name, saved] : flow._variables.Spellings()) {
                SlotOf(saved);
                SlotOf(name);
            }
            _endless.assign(flow._nodes.size(), false);
            _budget = 2 * std::size_t(StoryEngine::MAX_MOVES_WITHOUT_THE_READER) + 32 * flow._nodes.size();
            _does.assign(flow._nodes.size(), Does::GO_ON);
            for (std::size_t node = 0; node < flow._nodes.size(); ++node) {
                const BaseInstruction* line = flow._nodes[node].Line;
                if (flow._nodes[node].Is != Kind::PASSES || !line) {
                    continue;
                }
                if (typeid(*line) == typeid(SetInstruction)) {
                    _does[node] = Does::SET;
                } else if (const auto* call = dynamic_cast<const CallInstruction*>(line);
                           call && call->Method.compare(QLatin1String("globalGet"), Qt::CaseInsensitive) == 0) {
                    _does[node] = Does::GLOBAL_GET;
                    _globalReads.insert(int(node), GlobalReadInto(*call));
                }
            }
        }

        /// The jumps of the loops found, by place.
        const std::vector<bool>& Endless() {
            if (_flow._nodes.empty() || _flow._variables.AnyByCommand()) {
                return _endless;
            }
            FromTheStart();
            std::vector<bool> taken(_flow._nodes.size(), false);
            // A step that starts on a line that waits ends there.
            const auto startsStep = [this](int first) {
                return first >= 0 && _flow._nodes[std::size_t(first)].Is != Kind::WAITS;
            };
            for (const Node& node : _flow._nodes) {
                if (node.Is == Kind::WAITS && startsStep(node.After) && !node.MayLeave && !taken[node.After]) {
                    taken[node.After] = true;
                    Take(node.After);
                }
            }
            for (const ChoiceLines& choice : _flow._choices) {
                for (std::size_t answer = 0; answer < choice.Answers.size(); ++answer) {
                    if (startsStep(choice.Answers[answer]) && MayBeShown(choice, answer)) {
                        _answered = {choice.Node, int(answer)};
                        Take(choice.Answers[answer]);
                    }
                }
            }
            return _endless;
        }

    private:
        /// What a line that goes on at once does to the variables.
        enum class Does : std::uint8_t { GO_ON, SET, GLOBAL_GET };
        /// UNKNOWN: either nothing or anything; SOME: a value that is not known.
        enum class Holds : std::uint8_t { UNKNOWN, NOTHING, SOME, VALUE };
        /// What one spelling of a variable holds in the engine's record.
        struct Slot {
            Holds Is = Holds::UNKNOWN;
            ExpressionValue Value;
            bool operator==(const Slot&) const = default;
        };
        struct Spelling {
            /// The slot of its lower camel case, which may be its own.
            int Saved = 0;
        };

        /// Reads the variables as the engine does where the steps stand; `Unknown` once it has read what they do not
        /// know.
        class Reading final : public IEvalContext {
        public:
            explicit Reading(const Steps& steps) : _steps(steps) {}
            mutable bool Unknown = false;

            OptionalValue GetVarValue(const QString& name) const override {
                const int slot = _steps.Resolve(name);
                if (slot == NOT_WRITTEN) {
                    if (_steps._flow._variables.NeverSet(name)) {
                        return std::nullopt;
                    }
                    Unknown = true;
                    return std::nullopt;
                }
                const Slot& held = slot >= 0 ? _steps._state[std::size_t(slot)] : Slot{};
                if (slot < 0 || held.Is == Holds::UNKNOWN || held.Is == Holds::SOME) {
                    Unknown = true;
                    return std::nullopt;
                }
                return held.Is == Holds::VALUE ? OptionalValue(held.Value) : std::nullopt;
            }
            const IScriptFunction* GetScriptFunction(const QString&) const override {
                Unknown = true;
                return nullptr;
            }

        private:
            const Steps& _steps;
        };

        /// No spelling of the name is written in the chapter.
        static constexpr int NOT_WRITTEN = -2;
        /// It cannot be told which spelling the engine takes.
        static constexpr int UNTOLD = -1;

        int SlotOf(const QString& name) {
            const auto found = _slotOf.constFind(name);
            if (found != _slotOf.cend()) {
                return *found;
            }
            const int slot = int(_spellings.size());
            _slotOf.insert(name, slot);
            _spellings.push_back({.Saved = _slotOf.value(JsonRules::CamelCase(name), slot)});
            _slots.emplace_back();
            return slot;
        }

        /// The slot that a read or write of `name` takes: its own when it is held, else its lower camel case's when
        /// that is held, else its own.
        int Resolve(const QString& name) const {
            auto places = _places.constFind(name);
            if (places == _places.cend()) {
                const auto own = _slotOf.constFind(name);
                const int saved = own != _slotOf.cend() ? _spellings[std::size_t(*own)].Saved
                                                        : _slotOf.value(JsonRules::CamelCase(name), -1);
                places = _places.insert(name, {own != _slotOf.cend() ? *own : -1, saved});
            }
            const auto [own, saved] = *places;
            if (saved < 0) {
                return NOT_WRITTEN;
            }
            if (own < 0 || own == saved) {
                return saved;
            }
            const Holds ownHolds = _state[std::size_t(own)].Is;
            const Holds savedHolds = _state[std::size_t(saved)].Is;
            const bool held = ownHolds == Holds::VALUE || ownHolds == Holds::SOME;
            if (held || (ownHolds == Holds::NOTHING && savedHolds == Holds::NOTHING)) {
                return own;
            }
            const bool savedHeld = savedHolds == Holds::VALUE || savedHolds == Holds::SOME;
            return ownHolds == Holds::NOTHING && savedHeld ? saved : UNTOLD;
        }

        /// The variable that a global read sets: `var`, or without one the one named like the global; none when the
        /// line does not tell.
        static std::optional<QString> GlobalReadInto(const CallInstruction& call) {
            const std::optional<QString> variable = Constant(call, "var", 1);
            return variable && variable->isEmpty() ? Constant(call, "id", 0) : variable;
        }

        /// Whether the answer may be offered where the chapter alone tells its condition.
        bool MayBeShown(const ChoiceLines& choice, std::size_t answer) const {
            const ChoiceOptionInstruction* option =
                static_cast<const ChoiceInstruction&>(*_flow._nodes[std::size_t(choice.Node)].Line).Options()[answer];
            return _flow._variables.Value([option](const IEvalContext& reading) { return option->CanShow(reading); },
                                          _flow.AssignedAt(choice.Node)) != false;
        }

        /// At the chapter's start the engine holds only what earlier chapters set, in lower camel case.
        std::vector<Slot> Start() const {
            std::vector<Slot> start(_slots.size());
            const std::optional<QSet<QString>>& earlier = _flow._variables.Earlier();
            for (auto slot = _slotOf.cbegin(); slot != _slotOf.cend(); ++slot) {
                const bool saved = _spellings[std::size_t(*slot)].Saved == *slot;
                if (!saved || (earlier && !earlier->contains(slot.key()))) {
                    start[std::size_t(*slot)].Is = Holds::NOTHING;
                }
            }
            return start;
        }

        /// Writes the value, or a value that is not known.
        void Write(const QString& name, const OptionalValue& value) {
            const int slot = Resolve(name);
            if (slot >= 0) {
                Set(slot, value ? Slot{Holds::VALUE, *value} : Slot{Holds::SOME, {}});
                return;
            }
            // Either spelling may take it.
            if (const auto own = _slotOf.constFind(name); own != _slotOf.cend()) {
                Set(*own, {});
                Set(_spellings[std::size_t(*own)].Saved, {});
            }
        }

        void Set(int slot, Slot held) {
            _state[std::size_t(slot)] = std::move(held);
            _touched.push_back(slot);
        }

        /// Makes every variable unknown again, in the time of the slots that the last steps wrote where they could.
        void ForgetAll() {
            if (!_onlyTouched) {
                _state.assign(_slots.size(), Slot{});
            } else {
                for (const int slot : _touched) {
                    _state[std::size_t(slot)] = {};
                }
            }
            _touched.clear();
            _onlyTouched = true;
        }

        /// What the steps know of the conditions that hold labels, and of the variables, where a jump runs.
        struct Seen {
            int Jump = -1;
            /// How many jumps the step had taken before.
            std::size_t Jumps = 0;
            Selection Selected;
            std::vector<Slot> State;
        };

        /// Takes one step from `first`, knowing `start`.
        /// A way of the reader's from the chapter's start: where its next step starts, what it knows there, and
        /// the answers that it has taken.
        struct Way {
            int First = 0;
            std::vector<Slot> State;
            Selection Selected;
            std::vector<std::pair<int, int>> Taken;
        };
        /// How many times the ways from the start may stop on one line that waits, each knowing something else.
        static constexpr int MAX_STOPS = 2;

        /// The steps of the chapter from its start, along each way that the reader may take: tapping through the
        /// lines that wait and taking each answer that a choice offers. Each step knows what the ones before it set.
        void FromTheStart() {
            _fromStart = true;
            std::vector<int> stops(_flow._nodes.size(), 0);
            std::vector<Way> open;
            open.push_back({.First = 0, .State = Start(), .Selected = {.NotRun = ~std::uint32_t(0)}, .Taken = {}});
            // Each way copies what it knows: their number is bounded so that the copies cost a few times the
            // chapter's lines.
            std::size_t ways = 64 + 4 * _flow._nodes.size() / (1 + _slots.size());
            while (!open.empty() && _budget > 0 && ways-- > 0) {
                Way way = std::move(open.back());
                open.pop_back();
                _taken = std::move(way.Taken);
                const std::optional<int> waits = Take(way.First, &way.State, &way.Selected);
                if (!waits || stops[std::size_t(*waits)]++ >= MAX_STOPS) {
                    continue;
                }
                const Node& it = _flow._nodes[std::size_t(*waits)];
                if (it.Is == Kind::CHOICE) {
                    const ChoiceLines& choice = _flow.ChoiceOf(*waits);
                    for (std::size_t answer = 0; answer < choice.Answers.size(); ++answer) {
                        if (choice.Answers[answer] >= 0 && Offered(*waits, int(answer))) {
                            std::vector<std::pair<int, int>> taken = _taken;
                            taken.emplace_back(*waits, int(answer));
                            open.push_back({choice.Answers[answer], _state, way.Selected, std::move(taken)});
                        }
                    }
                } else if (!it.MayLeave && it.After >= 0) {
                    if (IsGlobalRead(*waits)) {
                        const std::optional<QString> variable =
                            GlobalReadInto(static_cast<const CallInstruction&>(*it.Line));
                        if (!variable) {
                            continue;
                        }
                        Write(*variable, std::nullopt);
                    }
                    open.push_back({it.After, _state, way.Selected, _taken});
                }
            }
            _taken.clear();
            _fromStart = false;
        }

        /// Whether the choice that the steps stand on surely offers the answer.
        bool Offered(int node, int answer) const {
            const auto& choice = static_cast<const ChoiceInstruction&>(*_flow._nodes[std::size_t(node)].Line);
            const ChoiceOptionInstruction& option = *choice.Options()[std::size_t(answer)];
            // An answer behind a price, an ad, a relation or a property may never be taken.
            if (!MayBeTakenAtAnyTime(option) || TakenOnce(option, node, answer) != false) {
                return false;
            }
            const Reading reading(*this);
            try {
                return option.CanShow(reading) && !reading.Unknown;
            } catch (const std::exception&) {
                return false;
            }
        }

        bool IsGlobalRead(int node) const {
            const auto* call = dynamic_cast<const CallInstruction*>(_flow._nodes[std::size_t(node)].Line);
            return call && call->Method.compare(QLatin1String("globalGet"), Qt::CaseInsensitive) == 0;
        }

        /// Takes one step from `first`, knowing `start` and, where given, what the conditions selected (which it
        /// updates). Gives the line that waits where it ended, if it ended on one.
        std::optional<int> Take(int first, const std::vector<Slot>* start = nullptr, Selection* known = nullptr) {
            if (start) {
                _state = *start;
                _touched.clear();
                _onlyTouched = false;
            } else {
                ForgetAll();
            }
            Selection selected = _flow._branchesFollowed ? _flow._selectedAt[std::size_t(first)] : Selection{};
            if (known) {
                selected = *known;
            }
            std::optional<int> waits;
            // Each jump is compared with one seen before, which is put aside again after twice as many jumps each
            // time: a step that comes back to where it was, knowing the same, comes round for ever, and is found
            // within about twice the jumps of its loop.
            Seen seen;
            std::size_t nextAside = 1;
            _jumps.clear();
            int node = first;
            for (std::size_t moves = 0; node >= 0; ++moves) {
                if (moves == std::size_t(StoryEngine::MAX_MOVES_WITHOUT_THE_READER)) {
                    // The engine gives the step up here, in a loop that the later half of its jumps went round.
                    Mark(_jumps.size() / 2);
                    break;
                }
                if (_budget == 0) {
                    break;
                }
                --_budget;
                _waitsHere = false;
                const std::optional<int> next = StepFrom(node, selected);
                if (!next) {
                    if (_waitsHere) {
                        waits = node;
                    }
                    break;
                }
                if (_flow._nodes[std::size_t(node)].Is == Kind::JUMP) {
                    if (_endless[std::size_t(node)]) {
                        break; // Found already: the step goes round a loop that is reported.
                    }
                    if (seen.Jump == node && seen.Selected == selected && seen.State == _state) {
                        Mark(seen.Jumps);
                        break;
                    }
                    if (_jumps.size() + 1 == nextAside) {
                        seen = {node, _jumps.size(), selected, _state};
                        nextAside *= 2;
                    }
                    _jumps.push_back(node);
                }
                node = *next;
            }
            _answered = {-1, -1};
            if (known) {
                *known = selected;
            }
            return waits;
        }

        /// The jumps that the step took from the `from`th on go round for ever.
        void Mark(std::size_t from) {
            for (std::size_t at = from; at < _jumps.size(); ++at) {
                _endless[std::size_t(_jumps[at])] = true;
            }
        }

        /// The line after `node`, taking its step; none where the step ends or cannot be told.
        std::optional<int> StepFrom(int node, Selection& selected) {
            const Node& it = _flow._nodes[std::size_t(node)];
            const Reading reading(*this);
            try {
                switch (it.Is) {
                case Kind::WAITS: _waitsHere = true; return std::nullopt;
                case Kind::BLOCK: return it.First;
                case Kind::PASSES: return PassFrom(node, reading) ? std::optional(it.After) : std::nullopt;
                case Kind::CONDITION: {
                    const bool holds = static_cast<const IfInstruction&>(*it.Line).ProcessCondition(reading);
                    if (reading.Unknown) {
                        return std::nullopt;
                    }
                    if (const int slot = _flow._branchesFollowed ? _flow._slotOf[std::size_t(node)] : -1; slot >= 0) {
                        const std::uint32_t bit = std::uint32_t(1) << slot;
                        selected = selected.Selecting(bit, holds ? Selection{.If = bit} : Selection{.Else = bit});
                    }
                    return holds ? it.First : it.Else;
                }
                case Kind::JUMP: return JumpFrom(node, selected);
                case Kind::CHOICE: {
                    const std::optional<bool> passes = PassesOver(node, reading);
                    _waitsHere = passes == false;
                    return passes == true ? std::optional(it.After) : std::nullopt;
                }
                }
            } catch (const std::exception&) {
            }
            return std::nullopt;
        }

        /// Takes a line that goes on at once; false where what it does cannot be told.
        bool PassFrom(int node, const Reading& reading) {
            switch (_does[std::size_t(node)]) {
            case Does::GO_ON: return true;
            case Does::SET: {
                const auto& assignment = static_cast<const SetInstruction&>(*_flow._nodes[std::size_t(node)].Line);
                const OptionalValue value = assignment.Value ? assignment.Value->GetValue(reading) : std::nullopt;
                if (reading.Unknown) {
                    return false;
                }
                // As in the engine, a value that holds nothing is not written.
                if (value) {
                    Write(assignment.Property, value);
                }
                return true;
            }
            case Does::GLOBAL_GET: {
                const std::optional<QString>& variable = _globalReads.value(node);
                if (variable && !variable->isEmpty()) {
                    Write(*variable, std::nullopt);
                }
                return bool(variable);
            }
            }
            return false;
        }

        std::optional<int> JumpFrom(int node, Selection& selected) const {
            const QString& name = static_cast<const GotoInstruction&>(*_flow._nodes[std::size_t(node)].Line).Name;
            if (_flow._labelsInConditions.contains(name) && !_flow._branchesFollowed) {
                return std::nullopt;
            }
            for (const int label : _flow.LabelsNamed(name)) {
                const Selection needed = _flow.Needs(label);
                const std::uint32_t chain = needed.If | needed.Else;
                const bool found = (needed.If & ~selected.If) == 0 && (needed.Else & ~selected.Else) == 0;
                const bool sure = (chain & selected.NotRun) == 0 && (needed.If & selected.Else) == 0 &&
                                  (needed.Else & selected.If) == 0;
                if (found != sure) {
                    return std::nullopt;
                }
                if (found) {
                    selected = selected.Selecting(chain, needed);
                    return label;
                }
            }
            return _flow._nodes[std::size_t(node)].After;
        }

        /// Whether the choice is passed over: it is hidden, or shows no answer. None when that cannot be told.
        std::optional<bool> PassesOver(int node, const Reading& reading) const {
            const auto& choice = static_cast<const ChoiceInstruction&>(*_flow._nodes[std::size_t(node)].Line);
            const bool shown = choice.CanShow(reading);
            if (reading.Unknown) {
                return std::nullopt;
            }
            if (!shown) {
                return true;
            }
            // As the engine, an answer's condition is read only while it has not been taken once.
            for (std::size_t answer = 0; answer < choice.Options().size(); ++answer) {
                const ChoiceOptionInstruction& option = *choice.Options()[answer];
                const std::optional<bool> taken = TakenOnce(option, node, int(answer));
                if (taken == true) {
                    continue;
                }
                const bool shows = option.CanShow(reading);
                if (reading.Unknown) {
                    return std::nullopt;
                }
                if (shows) {
                    return taken ? std::optional(false) : std::nullopt;
                }
            }
            return true;
        }

        /// Whether the answer is gone, taken once: not at the chapter's start, surely after it has been taken, and
        /// never when it is not taken once; none when that cannot be told.
        std::optional<bool> TakenOnce(const ChoiceOptionInstruction& option, int choice, int answer) const {
            if (!option.Parameters.Contains("once")) {
                return false;
            }
            const KnownVariables none;
            const KnownVariables::Reading constant(none, nullptr);
            const bool once = option.IsOnce(constant);
            if (constant.ReadTheStory) {
                return std::nullopt;
            }
            if (!once) {
                return false;
            }
            if (_answered == std::pair{choice, answer} ||
                std::ranges::find(_taken, std::pair{choice, answer}) != _taken.end()) {
                return true;
            }
            return _fromStart ? std::optional(false) : std::nullopt;
        }

        const Flow& _flow;
        std::vector<Does> _does;
        QHash<int, std::optional<QString>> _globalReads;
        QHash<QString, int> _slotOf;
        /// For each name read or written, its own slot and its lower camel case's; -1 for none.
        mutable QHash<QString, std::pair<int, int>> _places;
        std::vector<Spelling> _spellings;
        std::vector<Slot> _slots;
        std::vector<Slot> _state;
        /// The jumps of the step so far.
        std::vector<int> _jumps;
        /// The choice and the answer that the step starts in, if any.
        std::pair<int, int> _answered{-1, -1};
        /// The choices and answers taken on the way from the start that the steps follow.
        std::vector<std::pair<int, int>> _taken;
        /// Whether the line that the last step stood on waits for the reader.
        bool _waitsHere = false;
        /// The slots written since every variable was last made unknown, and whether those are all that differ.
        std::vector<int> _touched;
        bool _onlyTouched = false;
        bool _fromStart = false;
        std::vector<bool> _endless;
        /// The lines that all the steps together may take: a few times the engine's limit, and a few for each line.
        std::size_t _budget = 0;
    };

    /// The lines that the story may come to, from the chapter's start or, when a command may jump to any label, from
    /// those.
    std::vector<bool> Reached() const {
        std::vector<bool> reached(_nodes.size(), false);
        std::vector<int> open;
        const auto enter = [&](int node) {
            if (node >= 0 && !reached[std::size_t(node)]) {
                reached[std::size_t(node)] = true;
                open.push_back(node);
            }
        };
        if (!_nodes.empty()) {
            enter(0);
        }
        if (_anyLeaves) {
            for (const LabelsOfName& labels : _labels) {
                std::ranges::for_each(labels.Found, enter);
            }
        }
        while (!open.empty()) {
            const int node = open.back();
            open.pop_back();
            ForEachThen(node, enter);
        }
        return reached;
    }

    /// The lines from which no path reaches one that goes on. Every line that follows such a line is one too.
    std::vector<bool> Stuck() const {
        const std::size_t count = _nodes.size();
        // The lines before each line, as one list cut at `firstBefore`.
        std::vector<int> firstBefore(count + 1, 0);
        for (const Node& node : _nodes) {
            for (const int next : node.Next) {
                if (next >= 0) {
                    ++firstBefore[next + 1];
                }
            }
        }
        std::partial_sum(firstBefore.begin(), firstBefore.end(), firstBefore.begin());
        std::vector<int> before(firstBefore.back());
        std::vector<int> filled(firstBefore.begin(), firstBefore.end() - 1);
        std::vector<bool> goesOn(count, false);
        std::vector<int> reached;
        for (std::size_t node = 0; node < count; ++node) {
            for (const int next : _nodes[node].Next) {
                if (next >= 0) {
                    before[filled[next]++] = int(node);
                } else if (next == LEAVES && !goesOn[node]) {
                    goesOn[node] = true;
                    reached.push_back(int(node));
                }
            }
        }
        while (!reached.empty()) {
            const int node = reached.back();
            reached.pop_back();
            for (int at = firstBefore[node]; at < firstBefore[node + 1]; ++at) {
                if (const int previous = before[at]; !goesOn[previous]) {
                    goesOn[previous] = true;
                    reached.push_back(previous);
                }
            }
        }
        goesOn.flip();
        return goesOn;
    }

    /// For each stuck line, how many lines its cycle holds (Tarjan's strongly connected components, without
    /// recursion); 1 for a line on no cycle.
    std::vector<int> CycleSizes(const std::vector<bool>& stuck) const {
        const std::size_t count = _nodes.size();
        std::vector<int> order(count, -1);
        std::vector<int> low(count, 0);
        std::vector<int> component(count, -1);
        std::vector<bool> onStack(count, false);
        std::vector<int> open;
        std::vector<int> sizes;
        struct Frame {
            int Node;
            std::size_t Edge;
        };
        std::vector<Frame> frames;
        int visited = 0;
        const auto enter = [&](int node) {
            order[node] = low[node] = visited++;
            open.push_back(node);
            onStack[node] = true;
            frames.push_back({node, 0});
        };
        for (std::size_t start = 0; start < count; ++start) {
            if (!stuck[start] || order[start] >= 0) {
                continue;
            }
            enter(int(start));
            while (!frames.empty()) {
                const int node = frames.back().Node;
                if (const std::size_t edge = frames.back().Edge++; edge < _nodes[node].Next.size()) {
                    // Whatever follows a stuck line is stuck too, so `next` is a line or none.
                    const int next = _nodes[node].Next[edge];
                    if (next < 0) {
                        continue;
                    }
                    if (order[next] < 0) {
                        enter(next);
                    } else if (onStack[next]) {
                        low[node] = std::min(low[node], order[next]);
                    }
                    continue;
                }
                frames.pop_back();
                if (!frames.empty()) {
                    low[frames.back().Node] = std::min(low[frames.back().Node], low[node]);
                }
                if (low[node] == order[node]) {
                    const int id = int(sizes.size());
                    sizes.push_back(0);
                    int member = -1;
                    do {
                        member = open.back();
                        open.pop_back();
                        onStack[member] = false;
                        component[member] = id;
                        ++sizes[id];
                    } while (member != node);
                }
            }
        }
        std::vector<int> cycleSize(count, 1);
        for (std::size_t node = 0; node < count; ++node) {
            if (component[node] >= 0) {
                cycleSize[node] = sizes[component[node]];
            }
        }
        return cycleSize;
    }

    std::vector<Node> _nodes;
    /// Each line's place in the script, counted in lines read.
    std::vector<int> _scriptOrder;
    int _read = 0;
    /// Each jump with its place, in script order.
    std::vector<std::pair<int, const GotoInstruction*>> _jumps;
    /// For each jump's place, the labels that it may go to.
    std::vector<std::vector<int>> _jumpTargets;
    /// In script order, so by place.
    std::vector<ChoiceLines> _choices;
    struct LabelsOfName {
        /// The labels that a jump may find, in script order.
        std::vector<int> Found;
        /// The branches that hold them, and whether one stands outside conditions.
        QSet<int> Branches;
        bool Outside = false;
    };
    QHash<QString, LabelsOfName> _labels;
    QSet<QString> _labelsInConditions;
    std::vector<Branch> _branches;
    /// For each condition that holds a label, its bit in a `Selection`; -1 for any other line.
    std::vector<int> _slotOf;
    /// For each line, what the conditions that hold labels may have selected there, once the branches are followed.
    std::vector<Selection> _selectedAt;
    /// Whether the jumps to labels inside conditions go where the branches taken let them.
    bool _branchesFollowed = false;
    /// Whether a command may jump to a label that cannot be told.
    bool _anyLeaves = false;
    KnownVariables _variables;
    /// For each line, a bit for each known variable that has been assigned on every way to it.
    std::vector<Bits> _assigned;
    std::size_t _words = 0;
};

} // namespace

std::vector<const GotoInstruction*> FindEndlessJumps(const BlockInstruction& root,
                                                     std::optional<QSet<QString>> earlier) {
    return Flow(root, std::move(earlier)).EndlessJumps();
}

} // namespace Taleon::Editor
