#include "editor/script/service/validate/ReaderChecks.h"

#include "editor/script/model/ScriptLimits.h"
#include "editor/script/service/validate/ValidateResult.h"
#include "engine/StoryLimits.h"
#include "engine/instruction/CallInstruction.h"
#include "engine/instruction/ChoiceInstruction.h"
#include "engine/instruction/FlowInstructions.h"
#include "engine/instruction/IfInstruction.h"
#include "engine/instruction/TextInstruction.h"

#include <QHash>
#include <QSet>
#include <deque>
#include <unordered_map>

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

/// Stands for the chapter's end and for every line that waits: a path that gets there goes on.
constexpr int GOES_ON = -1;

/// The lines of a chapter as the engine steps through them, each with the lines that may follow it at once.
class Flow {
public:
    explicit Flow(const BlockInstruction& root) {
        Collect(root.Instructions(), false);
        _next.resize(_nodes.size());
        Link(root.Instructions(), GOES_ON);
    }

    /// The jumps, in script order, that come round to themselves without reaching a line that goes on.
    std::vector<const GotoInstruction*> EndlessJumps() const {
        const std::vector<bool> stuck = Stuck();
        const std::vector<int> cycleSize = CycleSizes(stuck);
        std::vector<const GotoInstruction*> jumps;
        for (std::size_t node = 0; node < _nodes.size(); ++node) {
            // A jump to a missing label is passed over, and reported as missing.
            if (const auto* jump = _nodes[node]->As<GotoInstruction>();
                jump && stuck[node] && cycleSize[node] > 1 && _labels.contains(jump->Name)) {
                jumps.push_back(jump);
            }
        }
        return jumps;
    }

private:
    using List = BlockInstruction::List;

    void Collect(const List& list, bool inCondition) {
        for (const auto& child : list) {
            _ids.emplace(child.get(), int(_nodes.size()));
            _nodes.push_back(child.get());
            if (const auto* label = child->As<LabelInstruction>()) {
                if (inCondition) {
                    _labelsInConditions.insert(label->Name);
                } else if (!_labels.contains(label->Name)) {
                    _labels.insert(label->Name, label);
                }
            } else if (auto* condition = child->As<IfInstruction>()) {
                Collect(condition->IfBlockInstruction().Instructions(), true);
                Collect(condition->ElseBlockInstruction().Instructions(), true);
            } else if (const auto* block = child->As<BlockInstruction>()) {
                Collect(block->Instructions(), inCondition);
            }
        }
    }

    int First(const List& list, int after) const { return list.empty() ? after : _ids.at(list.front().get()); }

    /// `after` is what follows the list once it has run out.
    void Link(const List& list, int after) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const int next = i + 1 < list.size() ? _ids.at(list[i + 1].get()) : after;
            _next[_ids.at(list[i].get())] = Successors(*list[i], next);
        }
    }

    std::vector<int> Successors(BaseInstruction& line, int next) {
        if (const auto* text = line.As<TextInstruction>()) {
            return {text->GetText().isEmpty() ? next : GOES_ON};
        }
        if (const auto* jump = line.As<GotoInstruction>()) {
            return {JumpTarget(jump->Name, next)};
        }
        if (line.As<LabelInstruction>() || line.As<SetInstruction>()) {
            return {next};
        }
        if (auto* condition = line.As<IfInstruction>()) {
            const List& yes = condition->IfBlockInstruction().Instructions();
            const List& no = condition->ElseBlockInstruction().Instructions();
            Link(yes, next);
            Link(no, next);
            return {First(yes, next), First(no, next)};
        }
        if (const auto* choice = line.As<ChoiceInstruction>()) {
            // After the chosen option's lines the story goes on after the choice.
            for (const ChoiceOptionInstruction* option : choice->Options()) {
                Link(option->Instructions(), next);
            }
            return {choice->Options().empty() ? next : GOES_ON};
        }
        if (line.As<CallInstruction>()) {
            return {GOES_ON};
        }
        if (const auto* block = line.As<BlockInstruction>()) {
            Link(block->Instructions(), next);
            return {First(block->Instructions(), next)};
        }
        return {GOES_ON};
    }

    /// A jump to a missing label goes on after the jump.
    int JumpTarget(const QString& name, int next) const {
        if (_labelsInConditions.contains(name)) {
            return GOES_ON;
        }
        const auto label = _labels.find(name);
        return label == _labels.end() ? next : _ids.at(*label);
    }

    /// The lines from which no path reaches one that goes on. Every line that follows such a line is one too.
    std::vector<bool> Stuck() const {
        std::vector<std::vector<int>> before(_nodes.size());
        std::vector<bool> goesOn(_nodes.size(), false);
        std::deque<int> reached;
        for (std::size_t node = 0; node < _nodes.size(); ++node) {
            for (const int next : _next[node]) {
                if (next == GOES_ON) {
                    if (!goesOn[node]) {
                        goesOn[node] = true;
                        reached.push_back(int(node));
                    }
                } else {
                    before[next].push_back(int(node));
                }
            }
        }
        while (!reached.empty()) {
            const int node = reached.front();
            reached.pop_front();
            for (const int previous : before[node]) {
                if (!goesOn[previous]) {
                    goesOn[previous] = true;
                    reached.push_back(previous);
                }
            }
        }
        std::vector<bool> stuck(_nodes.size());
        for (std::size_t node = 0; node < _nodes.size(); ++node) {
            stuck[node] = !goesOn[node];
        }
        return stuck;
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
                if (const std::size_t edge = frames.back().Edge++; edge < _next[node].size()) {
                    // Whatever follows a stuck line is stuck too, so `next` is a line.
                    const int next = _next[node][edge];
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

    std::vector<const BaseInstruction*> _nodes;
    std::vector<std::vector<int>> _next;
    std::unordered_map<const BaseInstruction*, int> _ids;
    QHash<QString, const LabelInstruction*> _labels;
    QSet<QString> _labelsInConditions;
};

} // namespace

void CheckScriptLimits(const QString& script, ValidateResult& result) {
    std::size_t bytes = 0;
    bool sizeReported = false;
    for (qsizetype start = 0, line = 1;; ++line) {
        qsizetype end = script.indexOf(u'\n', start);
        const bool last = end < 0;
        if (last) {
            end = script.size();
        }
        const QStringView text = QStringView(script).mid(start, end - start);
        if (text.size() > ScriptLimits::MAX_LINE_LENGTH) {
            result.AddError(
                int(line), "line longer than the code page opens",
                {{"length", QString::number(text.size())}, {"limit", QString::number(ScriptLimits::MAX_LINE_LENGTH)}});
        }
        bytes += Utf8Length(text) + (last ? 0 : 1);
        if (!sizeReported && bytes > StoryLimits::MAX_SCRIPT_BYTES) {
            result.AddError(int(line), "script longer than the server stores",
                            {{"limit", QString::number(StoryLimits::MAX_SCRIPT_BYTES >> 20)}});
            sizeReported = true;
        }
        if (last) {
            return;
        }
        start = end + 1;
    }
}

void CheckEndlessJumps(const BlockInstruction& root, ValidateResult& result) {
    for (const GotoInstruction* jump : Flow(root).EndlessJumps()) {
        result.AddError(jump->Line, "jump comes round without a line that waits for the reader",
                        {{"label", jump->Name}});
    }
}

} // namespace Taleon::Editor
