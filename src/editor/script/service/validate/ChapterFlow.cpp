#include "editor/script/service/validate/ChapterFlow.h"

#include "engine/instruction/CallInstruction.h"
#include "engine/instruction/ChoiceInstruction.h"
#include "engine/instruction/FlowInstructions.h"
#include "engine/instruction/IfInstruction.h"
#include "engine/instruction/TextInstruction.h"
#include "engine/method/CallRegistrations.h"
#include "platform/json/Json.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <numeric>
#include <typeinfo>

namespace Taleon::Editor {
namespace {

/// Not a line: the chapter's end, or, among the lines that may follow one, somewhere that cannot be told. Among the
/// lines that follow at once, it also stands for a line that waits: a path that gets there goes on.
constexpr int LEAVES = -1;
/// No second line follows.
constexpr int NONE = -2;

/// More variables than this, each set to one constant, are taken as unknown: their record grows with the chapter.
constexpr std::size_t MAX_KNOWN_VARIABLES = 512;

using Bits = std::uint64_t;
constexpr std::size_t BITS = 64;

/// The variables whose value the chapter alone tells: each assignment sets the same constant, under the same name,
/// and no command sets them. A save may bring back any variable under its name in lower camel case, so names that
/// differ only there are one variable.
class KnownVariables {
public:
    /// What it cannot read: a variable that is not known there, or a function.
    class Reading final : public IEvalContext {
    public:
        Reading(const KnownVariables& known, const Bits* set) : _known(known), _set(set) {}

        mutable bool ReadTheStory = false;

        OptionalValue GetVarValue(const QString& name) const override {
            if (const int bit = _known.BitOf(name); bit >= 0 && _set && (_set[bit / BITS] >> (bit % BITS) & 1U)) {
                return _known._values[std::size_t(bit)];
            }
            ReadTheStory = true;
            return std::nullopt;
        }
        const IScriptFunction* GetScriptFunction(const QString&) const override {
            ReadTheStory = true;
            return nullptr;
        }

    private:
        const KnownVariables& _known;
        const Bits* _set;
    };

    /// The value of `read` where the variables of `set` hold their constants; none when it reads anything else.
    template <class Read>
    std::optional<bool> Value(const Read& read, const Bits* set) const {
        const Reading reading(*this, set);
        try {
            const bool value = read(reading);
            return reading.ReadTheStory ? std::nullopt : std::optional(value);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    void Assigned(const SetInstruction& assignment) {
        if (!assignment.Value) {
            return; // Nothing is assigned.
        }
        const Reading constant(*this, nullptr);
        const OptionalValue value = assignment.Value->GetValue(constant);
        Write(assignment.Property, constant.ReadTheStory ? std::nullopt : value);
    }

    /// A command that sets the variable that it names; none when the name cannot be read.
    void SetByCommand(const std::optional<QString>& name) {
        if (!name) {
            _anyByCommand = true;
        } else if (!name->isEmpty()) {
            Write(*name, std::nullopt);
        }
    }

    /// Gives each known variable its place in the records of the lines.
    void Close() {
        if (_anyByCommand) {
            _written.clear();
        }
        for (auto it = _written.cbegin(); it != _written.cend() && _values.size() < MAX_KNOWN_VARIABLES; ++it) {
            if (it->Value) {
                _bits.insert(it.key(), int(_values.size()));
                _names.push_back(it->Name);
                _values.push_back(*it->Value);
            }
        }
    }

    std::size_t Count() const { return _values.size(); }

    /// The place of a known variable, or -1. Read under another spelling, the variable is another one until a save
    /// has been loaded, so only the spelling that is assigned is known.
    int BitOf(const QString& name) const {
        const auto found = _bits.constFind(JsonRules::CamelCase(name));
        return found != _bits.cend() && _names[std::size_t(*found)] == name ? *found : -1;
    }

private:
    struct Written {
        QString Name;
        /// None once it is written otherwise.
        std::optional<ExpressionValue> Value;
    };

    void Write(const QString& name, const OptionalValue& value) {
        const QString key = JsonRules::CamelCase(name);
        const auto found = _written.find(key);
        if (found == _written.end()) {
            _written.insert(key, {name, value});
        } else if (found->Name != name || found->Value != value) {
            found->Value.reset();
        }
    }

    QHash<QString, struct Written> _written;
    bool _anyByCommand = false;
    QHash<QString, int> _bits;
    std::vector<QString> _names;
    std::vector<ExpressionValue> _values;
};

/// The lines of a chapter as the engine steps through them. Built in one walk of the tree; then what the chapter
/// tells of its variables is found, conditions and choices are read by it, and the lines that may follow each one
/// at once give the cycles that never wait.
class Flow {
public:
    explicit Flow(const BlockInstruction& root) {
        Link(root.Instructions(), LEAVES, false);
        _variables.Close();
        ResolveJumps();
        if (_variables.Count() > 0) {
            FindAssigned();
        }
        ReadConditions();
        ReadChoices();
        LinkAtOnce();
    }

    /// The jumps, in script order, that come round to themselves without reaching a line that goes on.
    std::vector<const GotoInstruction*> EndlessJumps() const {
        const std::vector<bool> stuck = Stuck();
        if (std::ranges::none_of(_jumps, [&stuck](const auto& jump) { return bool(stuck[jump.first]); })) {
            return {};
        }
        const std::vector<int> cycleSize = CycleSizes(stuck);
        std::vector<const GotoInstruction*> jumps;
        for (const auto& [node, jump] : _jumps) {
            // A jump to a missing label is passed over, and reported as missing.
            if (stuck[node] && cycleSize[node] > 1 && _labels.contains(jump->Name)) {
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
    };

    /// Gives the lines of `list` their places, and returns the first one's place (`after` for no line). `after` is
    /// what follows the list once it has run out.
    int Link(const List& list, int after, bool inCondition) {
        if (list.empty()) {
            return after;
        }
        const int first = int(_nodes.size());
        _nodes.resize(_nodes.size() + list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const int node = first + int(i);
            _nodes[node].Line = list[i].get();
            _nodes[node].After = i + 1 < list.size() ? node + 1 : after;
            Read(*list[i], node, inCondition);
        }
        return first;
    }

    void Read(BaseInstruction& line, int node, bool inCondition) {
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
            AddLabel(static_cast<const LabelInstruction&>(line).Name, node, inCondition);
        } else if (type == typeid(SetInstruction)) {
            it.Is = Kind::PASSES;
            _variables.Assigned(static_cast<const SetInstruction&>(line));
        } else if (type == typeid(IfInstruction)) {
            auto& condition = static_cast<IfInstruction&>(line);
            const int yes = Link(condition.IfBlockInstruction().Instructions(), after, true);
            const int no = Link(condition.ElseBlockInstruction().Instructions(), after, true);
            _nodes[node].Is = Kind::CONDITION;
            _nodes[node].First = yes;
            _nodes[node].Else = no;
        } else if (type == typeid(ChoiceInstruction)) {
            // After the chosen answer's lines the story goes on after the choice.
            const auto& choice = static_cast<const ChoiceInstruction&>(line);
            const auto index = _choices.size();
            it.Is = Kind::CHOICE;
            it.Choice = int(index);
            _choices.push_back({.Node = node});
            for (const ChoiceOptionInstruction* option : choice.Options()) {
                const int first = Link(option->Instructions(), after, inCondition);
                _choices[index].Answers.push_back(first);
            }
        } else if (type == typeid(CallInstruction)) {
            ReadCall(static_cast<const CallInstruction&>(line), it);
        } else if (BlockInstruction* block = line.AsBlock()) {
            const int first = Link(block->Instructions(), after, inCondition);
            _nodes[node].Is = Kind::BLOCK;
            _nodes[node].First = first;
        }
    }

    void ReadCall(const CallInstruction& call, Node& node) {
        node.Is = GoesOnAtOnce(call.Method) ? Kind::PASSES : Kind::WAITS;
        // The look's check jumps to the label that it names when the reader turns the look down.
        node.MayLeave = call.Method.compare(QLatin1String("confirmLook"), Qt::CaseInsensitive) == 0;
        _anyLeaves = _anyLeaves || node.MayLeave;
        if (call.Method.compare(QLatin1String("globalGet"), Qt::CaseInsensitive) == 0) {
            // It sets the variable `var`, or without one the variable named like the global one.
            const std::optional<QString> variable = Constant(call, "var", 1);
            _variables.SetByCommand(variable && variable->isEmpty() ? Constant(call, "id", 0) : variable);
        }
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

    /// A command that the game does not know is passed over, like one that goes on at once. A chapter uses a few
    /// commands many times, so each spelling is looked up once.
    bool GoesOnAtOnce(const QString& method) {
        auto known = _goesOnAtOnce.constFind(method);
        if (known == _goesOnAtOnce.cend()) {
            const CallRegistration* command = CallRegistrations::Get(method);
            known = _goesOnAtOnce.insert(method, !command || command->GoesOnAtOnce());
        }
        return *known;
    }

    /// The first label of a name outside conditions is where its jumps go.
    void AddLabel(const QString& name, int node, bool inCondition) {
        _allLabels[name].push_back(node);
        if (inCondition) {
            _labelsInConditions.insert(name);
        } else if (!_labels.contains(name)) {
            _labels.insert(name, node);
        }
    }

    void ResolveJumps() {
        _jumpTargets.resize(_nodes.size());
        for (const auto& [node, jump] : _jumps) {
            std::vector<int>& targets = _jumpTargets[node];
            if (!_labelsInConditions.contains(jump->Name)) {
                if (const auto label = _labels.constFind(jump->Name); label != _labels.cend()) {
                    targets.push_back(*label);
                }
            } else {
                // The game takes the first label whose branch is taken, and goes on after the jump without one.
                targets = _allLabels.value(jump->Name);
                if (!_labels.contains(jump->Name)) {
                    targets.push_back(_nodes[node].After);
                }
            }
            if (targets.empty()) {
                targets.push_back(_nodes[node].After); // A jump to a missing label goes on after the jump.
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
            visit(it.After);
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
            for (const auto& labels : _allLabels) {
                for (const int label : labels) {
                    enter(label);
                }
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
        for (const ChoiceOptionInstruction* option : choice.Options()) {
            if (known([option](const IEvalContext& reading) { return option->CanShow(reading); }) == false) {
                continue;
            }
            if (!MayBeTakenAtAnyTime(*option) ||
                known([option](const IEvalContext& reading) { return option->IsOnce(reading); }) != true) {
                return Answering::WAITS;
            }
            runsOut = true;
        }
        return runsOut ? Answering::RUNS_OUT : Answering::PASSED_OVER;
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
            case Kind::JUMP: it.Next = {JumpAtOnce(int(node)), NONE}; break;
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

    int JumpAtOnce(int node) const {
        const QString& name = static_cast<const GotoInstruction&>(*_nodes[node].Line).Name;
        if (_labelsInConditions.contains(name)) {
            return LEAVES;
        }
        return _labels.value(name, _nodes[node].After);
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
    /// Each jump with its place, in script order.
    std::vector<std::pair<int, const GotoInstruction*>> _jumps;
    /// For each jump's place, the labels that it may go to.
    std::vector<std::vector<int>> _jumpTargets;
    /// In script order, so by place.
    std::vector<ChoiceLines> _choices;
    QHash<QString, int> _labels;
    QHash<QString, std::vector<int>> _allLabels;
    QSet<QString> _labelsInConditions;
    QHash<QString, bool> _goesOnAtOnce;
    /// Whether a command may jump to a label that cannot be told.
    bool _anyLeaves = false;
    KnownVariables _variables;
    /// For each line, a bit for each known variable that has been assigned on every way to it.
    std::vector<Bits> _assigned;
    std::size_t _words = 0;
};

} // namespace

std::vector<const GotoInstruction*> FindEndlessJumps(const BlockInstruction& root) {
    return Flow(root).EndlessJumps();
}

} // namespace Taleon::Editor
