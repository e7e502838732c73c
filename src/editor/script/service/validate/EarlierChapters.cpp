#include "editor/script/service/validate/EarlierChapters.h"

#include "core/services/PageText.h"
#include "editor/script/service/validate/WithoutStory.h"
#include "engine/instruction/CallInstruction.h"
#include "engine/instruction/FlowInstructions.h"
#include "engine/method/CallRegistrations.h"
#include "engine/method/InstructionType.h"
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

/// The name, in lower camel case, that a `*set` line writes, and the text that it leaves saved where its value is a
/// constant; none for any other line.
std::optional<std::pair<QString, std::optional<QString>>> SetOf(const QString& line) {
    const ParseResult parsed = ScriptParser().Parse(line.trimmed());
    if (!parsed.Instruction || parsed.Instruction->Instructions().size() != 1) {
        return std::nullopt;
    }
    const auto* set = parsed.Instruction->Instructions().front()->As<SetInstruction>();
    if (!set || !set->Value) {
        return std::nullopt;
    }
    std::pair<QString, std::optional<QString>> written{JsonRules::CamelCase(set->Property), std::nullopt};
    const WithoutStory nothing;
    try {
        if (const OptionalValue value = set->Value->GetValue(nothing); value && !nothing.ReadTheStory) {
            written.second = value->AsString();
        }
    } catch (const std::exception&) {
    }
    return written;
}

/// The variable, in lower camel case, that a `*globalGet` line sets: the one it names, or else the one named like the
/// global.
std::optional<QString> GlobalGetOf(const QString& line) {
    const ParseResult parsed = ScriptParser().Parse(line.trimmed());
    if (!parsed.Instruction || parsed.Instruction->Instructions().size() != 1) {
        return std::nullopt;
    }
    const auto* call = parsed.Instruction->Instructions().front()->As<CallInstruction>();
    if (!call || call->Method.compare(QLatin1String(InstructionType::GLOBAL_GET), Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    const WithoutStory nothing;
    try {
        const CallParameters parameters = CallRegistrations::BuildParams(*call, nothing);
        const QString variable = parameters.GetString("var");
        const QString name = variable.isEmpty() ? parameters.GetString("id") : variable;
        return name.isEmpty() ? std::nullopt : std::optional(JsonRules::CamelCase(name));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

const QString GLOBAL_GET{InstructionType::GLOBAL_GET};

/// Whether the line is a command of the given name, in any letter case and with blanks after the star.
bool IsCommand(QStringView line, QStringView command) {
    line = line.trimmed();
    if (!line.startsWith(u'*')) {
        return false;
    }
    line = line.sliced(1).trimmed();
    return line.startsWith(command, Qt::CaseInsensitive) &&
           (line.size() == command.size() || !IsNameRest(line[command.size()]));
}

/// Whether the line starts another stretch of the chapter: an answer, a branch, a label that a jump may come to, or
/// the end of one.
bool StartsAStretch(QStringView line) {
    line = line.trimmed();
    if (!line.startsWith(u'*')) {
        return false;
    }
    qsizetype end = 1;
    while (end < line.size() && line[end].isSpace()) {
        ++end;
    }
    qsizetype start = end;
    while (end < line.size() && IsNameRest(line[end])) {
        ++end;
    }
    const QStringView word = line.sliced(start, end - start);
    for (const char16_t* block : {u"choice", u"if", u"else", u"end", u"label", u"goto"}) {
        if (word.compare(QStringView(block), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return word.endsWith(u"option", Qt::CaseInsensitive);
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

/// Where the chapter starts: the line of its first instruction.
int FirstLine(const BlockInstruction& root) {
    return root.Instructions().empty() ? 1 : root.Instructions().front()->Line;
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
    return ReadEarlierChapters(script, earlier).Kept;
}

EarlierValues ReadEarlierChapters(const QString& script, const QStringList& earlier) {
    EarlierValues values;
    if (earlier.isEmpty()) {
        return values;
    }
    const QSet<QString> read = NamesIn(script);
    if (read.isEmpty()) {
        return values;
    }
    StartValues stretch;
    const auto endStretch = [&values, &stretch] {
        if (stretch.size() > 1 && std::ranges::find(values.Together, stretch) == values.Together.end()) {
            values.Together.push_back(std::move(stretch));
        }
        stretch.clear();
    };
    for (const QString& chapter : earlier) {
        for (const auto& [text, end] : PageText::LinesOf(chapter)) {
            if (StartsAStretch(text)) {
                endStretch();
                continue;
            }
            const bool set = IsCommand(text, u"set");
            if (!set && !IsCommand(text, GLOBAL_GET)) {
                continue;
            }
            const QString line = text.toString();
            if (!NamesIn(line).intersects(read) && set) {
                continue;
            }
            if (!set) {
                if (const std::optional<QString> name = GlobalGetOf(line); name && read.contains(*name)) {
                    values.Computed.insert(*name);
                }
                continue;
            }
            const auto written = SetOf(line);
            if (!written || !read.contains(written->first)) {
                continue;
            }
            if (!written->second) {
                values.Computed.insert(written->first);
                continue;
            }
            std::pair value{written->first, *written->second};
            if (const auto same = std::ranges::find(stretch, value.first, &std::pair<QString, QString>::first);
                same != stretch.end()) {
                same->second = value.second;
            } else {
                stretch.push_back(value);
            }
            if (std::ranges::find(values.Kept, value) == values.Kept.end()) {
                values.Kept.push_back(std::move(value));
            }
        }
        endStretch();
    }
    return values;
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

std::vector<GivenUpWith> FindGivenUpAfterEarlierChapters(const Ref<BlockInstruction>& root,
                                                         const EarlierValues& earlier, const WaysBounds& bounds,
                                                         const ChapterBook& book, std::vector<NotFollowedWith>* left) {
    std::vector<GivenUpWith> found;
    Told told;
    ChapterBook after = book;
    after.Computed = earlier.Computed;
    QSet<QString> leftAt;
    const auto tell = [left, &leftAt](const WaysFollowed& followed, const StartValues& held) {
        if (!left) {
            return;
        }
        for (const NotFollowed& place : followed.Left) {
            // The moves are shared out among the starts, so where they ran out is told with the start's values; a
            // line that reads what cannot be told reads it whatever the start, and is told once.
            const bool ofTheStart = place.Why == NotFollowedWhy::MOVES;
            QString key = QStringLiteral("%1/%2/%3/%4")
                              .arg(place.Line)
                              .arg(int(place.Why))
                              .arg(int(place.Reopening))
                              .arg(place.Name);
            if (ofTheStart) {
                for (const auto& [name, text] : held) {
                    key += u'/' + name + u'=' + text;
                }
            }
            if (!leftAt.contains(key)) {
                leftAt.insert(key);
                left->push_back({place, ofTheStart ? held : StartValues()});
            }
        }
    };
    WaysFollowed first;
    for (GivenUp& place : FindGivenUp(root, bounds, {}, after, &first)) {
        told.Add(place);
        found.push_back({std::move(place), {}});
    }
    tell(first, {});
    if (earlier.Kept.empty()) {
        return found;
    }
    std::vector<StartValues> starts;
    for (const auto& value : earlier.Kept) {
        starts.push_back({value});
    }
    for (const StartValues& together : earlier.Together) {
        if (std::ranges::find(starts, together) == starts.end()) {
            starts.push_back(together);
        }
    }
    if (StartValues together = AllTogether(earlier.Kept);
        together.size() > 1 && std::ranges::find(starts, together) == starts.end()) {
        starts.push_back(std::move(together));
    }
    // Each start has an equal share of what those before it left: one that ends early leaves more to the others.
    long long pool = bounds.Moves;
    for (std::size_t start = 0; start < starts.size(); ++start) {
        const StartValues& held = starts[start];
        if (pool <= 0) {
            // Nothing is left for this start: it is not followed from the chapter's first line.
            WaysFollowed none;
            none.Left.push_back({.Line = FirstLine(*root), .Why = NotFollowedWhy::MOVES});
            tell(none, held);
            continue;
        }
        WaysBounds shared = bounds;
        shared.Moves = std::max<long long>(1, pool / static_cast<long long>(starts.size() - start));
        WaysFollowed followed;
        for (GivenUp& place : FindGivenUp(root, shared, held, after, &followed)) {
            if (told.Adds(place)) {
                told.Add(place);
                found.push_back({std::move(place), held});
            }
        }
        pool = std::max<long long>(0, pool - followed.Moves);
        tell(followed, held);
    }
    return found;
}

} // namespace Taleon::Editor
