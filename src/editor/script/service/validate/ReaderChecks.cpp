#include "editor/script/service/validate/ReaderChecks.h"

#include "core/services/PageText.h"
#include "editor/script/model/ScriptLimits.h"
#include "editor/script/service/validate/UnseenCharacters.h"
#include "editor/script/service/validate/ValidateResult.h"
#include "engine/StoryLimits.h"
#include "engine/instruction/CallInstruction.h"
#include "engine/instruction/ChoiceInstruction.h"
#include "engine/instruction/FlowInstructions.h"
#include "engine/instruction/IfInstruction.h"
#include "engine/instruction/TextInstruction.h"
#include "engine/method/CallRegistrations.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <numeric>
#include <typeinfo>

namespace Taleon::Editor {
namespace {

/// The bytes of a text in UTF-8, as the server counts them. A surrogate is half of a four-byte character.
std::size_t Utf8Length(QStringView text) {
    std::size_t bytes = 0;
    for (const QChar unit : text) {
        const char16_t code = unit.unicode();
        bytes += code < 0x80 ? 1 : code < 0x800 || unit.isSurrogate() ? 2 : 3;
    }
    return bytes;
}

/// Stands for the chapter's end and for every line that waits, for the reader or for work that takes its time, as the
/// game's step ends there: a path that gets there goes on.
constexpr int GOES_ON = -1;
/// No second line follows.
constexpr int NONE = -2;

/// The lines of a chapter as the engine steps through them, each with the lines that may follow it at once. Built in
/// one walk of the tree; the jumps are pointed at their labels once every label is known.
class Flow {
public:
    explicit Flow(const BlockInstruction& root) {
        Link(root.Instructions(), GOES_ON, false);
        for (const auto& [node, jump] : _jumps) {
            if (_labelsInConditions.contains(jump->Name)) {
                _nodes[node].Next = {GOES_ON, NONE};
            } else if (const auto label = _labels.constFind(jump->Name); label != _labels.cend()) {
                _nodes[node].Next = {*label, NONE};
            }
            // A jump to a missing label goes on after the jump.
        }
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

    struct Node {
        std::array<int, 2> Next{NONE, NONE};
    };

    /// Gives the lines of `list` their places, links each, and returns the first one's place (`after` for no line).
    /// `after` is what follows the list once it has run out.
    int Link(const List& list, int after, bool inCondition) {
        if (list.empty()) {
            return after;
        }
        const int first = int(_nodes.size());
        _nodes.resize(_nodes.size() + list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const int node = first + int(i);
            const int next = i + 1 < list.size() ? node + 1 : after;
            const std::array<int, 2> following = Successors(*list[i], node, next, inCondition);
            _nodes[node].Next = following;
        }
        return first;
    }

    std::array<int, 2> Successors(BaseInstruction& line, int node, int next, bool inCondition) {
        const std::type_info& type = typeid(line);
        if (type == typeid(TextInstruction)) {
            return {static_cast<const TextInstruction&>(line).GetText().isEmpty() ? next : GOES_ON, NONE};
        }
        if (type == typeid(GotoInstruction)) {
            _jumps.emplace_back(node, &static_cast<const GotoInstruction&>(line));
            return {next, NONE};
        }
        if (type == typeid(LabelInstruction)) {
            AddLabel(static_cast<const LabelInstruction&>(line).Name, node, inCondition);
            return {next, NONE};
        }
        if (type == typeid(SetInstruction)) {
            return {next, NONE};
        }
        if (type == typeid(IfInstruction)) {
            auto& condition = static_cast<IfInstruction&>(line);
            const int yes = Link(condition.IfBlockInstruction().Instructions(), next, true);
            return {yes, Link(condition.ElseBlockInstruction().Instructions(), next, true)};
        }
        if (type == typeid(ChoiceInstruction)) {
            // After the chosen option's lines the story goes on after the choice.
            const auto& choice = static_cast<const ChoiceInstruction&>(line);
            for (const ChoiceOptionInstruction* option : choice.Options()) {
                Link(option->Instructions(), next, inCondition);
            }
            return {choice.Options().empty() ? next : GOES_ON, NONE};
        }
        if (type == typeid(CallInstruction)) {
            return {GoesOnAtOnce(static_cast<const CallInstruction&>(line).Method) ? next : GOES_ON, NONE};
        }
        if (const BlockInstruction* block = line.AsBlock()) {
            return {Link(block->Instructions(), next, inCondition), NONE};
        }
        return {GOES_ON, NONE};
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
        if (inCondition) {
            _labelsInConditions.insert(name);
        } else if (!_labels.contains(name)) {
            _labels.insert(name, node);
        }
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
                } else if (next == GOES_ON && !goesOn[node]) {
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
    QHash<QString, int> _labels;
    QSet<QString> _labelsInConditions;
    QHash<QString, bool> _goesOnAtOnce;
};

} // namespace

namespace {

/// A speaker's name is the run of Latin letters after the "@" that starts a line; a character there that looks like
/// more of the name, or cannot be seen, means the game reads another speaker than the author wrote.
void CheckSpeaker(QStringView text, int line, ValidateResult& result) {
    qsizetype at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t')) {
        ++at;
    }
    const auto isLatinLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    if (at + 1 >= text.size() || text[at] != u'@' || !isLatinLetter(text[at + 1])) {
        return;
    }
    const qsizetype nameStart = at + 1;
    qsizetype end = nameStart;
    while (end < text.size() && isLatinLetter(text[end])) {
        ++end;
    }
    if (end == text.size()) {
        return;
    }
    const QChar next = text[end];
    const bool unseen = UnseenCharacters::FindFirst(text.sliced(end, UnseenCharacters::UnitsAt(text, end))) == 0;
    const bool moreOfTheName = next.isLetterOrNumber() || next == u'_';
    if ((unseen && next.category() != QChar::Separator_Space) || moreOfTheName) {
        result.AddWarning(line, "speaker name is cut short",
                          {{"name", text.sliced(nameStart, end - nameStart).toString()},
                           {"character", UnseenCharacters::NameAt(text, end)}});
        result.Annotations.back().Column = int(end);
        result.Annotations.back().Length = int(UnseenCharacters::UnitsAt(text, end));
    }
}

} // namespace

void CheckScriptLimits(const QString& script, ValidateResult& result) {
    std::size_t bytes = 0;
    bool sizeReported = false;
    int line = 1;
    for (const auto& [text, end] : PageText::LinesOf(script)) {
        if (!text.isEmpty() && (text[0] == u'@' || text[0] == u' ' || text[0] == u'\t')) {
            CheckSpeaker(text, line, result);
        }
        if (text.size() > ScriptLimits::MAX_LINE_LENGTH) {
            result.AddError(
                line, "line longer than the code page opens",
                {{"length", QString::number(text.size())}, {"limit", QString::number(ScriptLimits::MAX_LINE_LENGTH)}});
        }
        // A line end is one byte a unit.
        bytes += Utf8Length(text) + std::size_t(end.size());
        if (!sizeReported && bytes > StoryLimits::MAX_SCRIPT_BYTES) {
            result.AddError(line, "script longer than the server stores",
                            {{"limit", QString::number(StoryLimits::MAX_SCRIPT_BYTES >> 20)}});
            sizeReported = true;
        }
        ++line;
    }
}

void CheckEndlessJumps(const BlockInstruction& root, ValidateResult& result) {
    for (const GotoInstruction* jump : Flow(root).EndlessJumps()) {
        result.AddError(jump->Line, "jump comes round without a line that waits for the reader",
                        {{"label", jump->Name}});
    }
}

} // namespace Taleon::Editor
