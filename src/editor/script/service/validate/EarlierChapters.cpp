#include "editor/script/service/validate/EarlierChapters.h"

#include "core/services/PageText.h"
#include "editor/script/service/validate/WithoutStory.h"
#include "engine/instruction/FlowInstructions.h"
#include "engine/parser/ScriptParser.h"
#include "platform/json/Json.h"

#include <QSet>
#include <algorithm>

namespace Taleon::Editor {
namespace {

bool IsLatinLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsNameRest(QChar c) {
    return IsLatinLetter(c) || (c >= u'0' && c <= u'9') || c == u'_';
}

/// The names that the script writes after a "$", in lower camel case: the story finds a saved value under that name
/// whichever way the chapter spells it.
QSet<QString> NamesIn(const QString& script) {
    QSet<QString> names;
    for (qsizetype at = script.indexOf(u'$'); at >= 0; at = script.indexOf(u'$', at + 1)) {
        qsizetype end = at + 1;
        if (end == script.size() || !IsLatinLetter(script[end])) {
            continue;
        }
        while (end < script.size() && IsNameRest(script[end])) {
            ++end;
        }
        names.insert(JsonRules::CamelCase(script.mid(at + 1, end - at - 1)));
    }
    return names;
}

/// Whether the line is a `*set` command, in any letter case and with blanks after the star.
bool IsSet(QStringView line) {
    line = line.trimmed();
    if (!line.startsWith(u'*')) {
        return false;
    }
    line = line.sliced(1).trimmed();
    return line.startsWith(u"set", Qt::CaseInsensitive) && (line.size() == 3 || !IsNameRest(line[3]));
}

/// The name and text that a `*set` line with a constant leaves saved; none for any other line.
std::optional<std::pair<QString, QString>> ConstantSet(const QString& line) {
    const ParseResult parsed = ScriptParser().Parse(line.trimmed());
    if (!parsed.Instruction || parsed.Instruction->Instructions().size() != 1) {
        return std::nullopt;
    }
    const auto* set = parsed.Instruction->Instructions().front()->As<SetInstruction>();
    if (!set || !set->Value) {
        return std::nullopt;
    }
    const WithoutStory nothing;
    try {
        const OptionalValue value = set->Value->GetValue(nothing);
        if (!value || nothing.ReadTheStory) {
            return std::nullopt;
        }
        return std::pair{JsonRules::CamelCase(set->Property), value->AsString()};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// The start with every name at the last value that the earlier chapters give it.
StartValues AllTogether(const StartValues& kept) {
    StartValues together;
    for (const auto& [name, text] : kept) {
        const auto same = std::ranges::find(together, name, &std::pair<QString, QString>::first);
        if (same == together.end()) {
            together.emplace_back(name, text);
        } else {
            same->second = text;
        }
    }
    return together;
}

/// What has been told so far: a place without jumps by its line, the others by their jumps.
class Told {
public:
    bool Adds(const GivenUp& found) const {
        if (found.Jumps.empty()) {
            return !_lines.contains(found.Line);
        }
        return std::ranges::any_of(found.Jumps, [this](const GotoInstruction* jump) { return !_jumps.contains(jump); });
    }
    void Add(const GivenUp& found) {
        _lines.insert(found.Line);
        for (const GotoInstruction* jump : found.Jumps) {
            _jumps.insert(jump);
        }
    }

private:
    QSet<int> _lines;
    QSet<const GotoInstruction*> _jumps;
};

} // namespace

StartValues ValuesFromEarlierChapters(const QString& script, const QStringList& earlier) {
    StartValues kept;
    if (earlier.isEmpty()) {
        return kept;
    }
    const QSet<QString> read = NamesIn(script);
    if (read.isEmpty()) {
        return kept;
    }
    for (const QString& chapter : earlier) {
        for (const auto& [text, end] : PageText::LinesOf(chapter)) {
            if (!IsSet(text)) {
                continue;
            }
            const QString line = text.toString();
            if (NamesIn(line).intersects(read)) {
                if (auto value = ConstantSet(line);
                    value && read.contains(value->first) && std::ranges::find(kept, *value) == kept.end()) {
                    kept.push_back(std::move(*value));
                }
            }
        }
    }
    return kept;
}

StartValues OnlyValues(const StartValues& kept) {
    StartValues only;
    for (const auto& value : kept) {
        if (std::ranges::count(kept, value.first, &std::pair<QString, QString>::first) == 1) {
            only.push_back(value);
        }
    }
    return only;
}

std::vector<GivenUpWith> FindGivenUpAfterEarlierChapters(const Ref<BlockInstruction>& root, const StartValues& kept,
                                                         const WaysBounds& bounds, const ChapterBook& book) {
    std::vector<GivenUpWith> found;
    Told told;
    for (GivenUp& place : FindGivenUp(root, bounds, {}, book)) {
        told.Add(place);
        found.push_back({std::move(place), {}});
    }
    if (kept.empty()) {
        return found;
    }
    std::vector<StartValues> starts;
    for (const auto& value : kept) {
        starts.push_back({value});
    }
    if (StartValues together = AllTogether(kept); together.size() > 1) {
        starts.push_back(std::move(together));
    }
    WaysBounds shared = bounds;
    shared.Moves = std::max<long long>(1, bounds.Moves / static_cast<long long>(starts.size()));
    for (const StartValues& held : starts) {
        for (GivenUp& place : FindGivenUp(root, shared, held, book)) {
            if (told.Adds(place)) {
                told.Add(place);
                found.push_back({std::move(place), held});
            }
        }
    }
    return found;
}

} // namespace Taleon::Editor
