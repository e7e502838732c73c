#include "editor/script/service/validate/ReaderChecks.h"

#include "core/services/PageText.h"
#include "editor/script/model/ScriptLimits.h"
#include "editor/script/service/validate/EarlierChapters.h"
#include "editor/script/service/validate/UnseenCharacters.h"
#include "editor/script/service/validate/ValidateResult.h"
#include "engine/StoryLimits.h"
#include "engine/grammar/StoryScanner.h"
#include "engine/instruction/FlowInstructions.h"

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

/// Only a space and a tab are blanks before a line to the game. Any other character that shows nothing of its own
/// makes the line a phrase from there on: a command, a speaker or a comment after it is shown to the reader as it
/// stands.
void CheckHiddenScript(QStringView text, int line, ValidateResult& result) {
    qsizetype at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t')) {
        ++at;
    }
    const qsizetype unseen = at;
    if (at == text.size() || !UnseenCharacters::ShowsNothingAlone(text, at)) {
        return;
    }
    while (at < text.size() &&
           (text[at] == u' ' || text[at] == u'\t' || UnseenCharacters::ShowsNothingAlone(text, at))) {
        at += UnseenCharacters::UnitsAt(text, at);
    }
    const QStringView rest = text.sliced(at);
    const bool speaker = rest.size() > 1 && rest[0] == u'@' && rest[1] < u'\x80' && rest[1].isLetter();
    if (!rest.startsWith(u'*') && !speaker && !rest.startsWith(u"//")) {
        return;
    }
    result.AddError(line, "script is shown as a phrase", {{"character", UnseenCharacters::CodeAt(text, unseen)}});
    result.Annotations.back().Column = int(unseen);
    result.Annotations.back().Length = int(UnseenCharacters::UnitsAt(text, unseen));
}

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
        CheckHiddenScript(text, line, result);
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

void CheckStringsOverLines(const QString& script, ValidateResult& result) {
    // Where no quote is left open, no text runs over a line end; most chapters are passed over here.
    if (!script.contains(u'"') && !script.contains(u'\'')) {
        return;
    }
    StoryScanner scanner(std::u16string_view(QStringView(script).utf16(), std::size_t(script.size())));
    for (StoryScanner::Piece piece = scanner.Next(); piece.Is != StoryScanner::Found::END; piece = scanner.Next()) {
        if (piece.Is == StoryScanner::Found::TOKEN && piece.Type == TokenType::StringLiteral &&
            piece.LineAfter > piece.Line) {
            result.AddError(
                piece.Line, "text in quotes runs over lines",
                {{"quote", QString(script[qsizetype(piece.Start)])}, {"line", QString::number(piece.LineAfter)}});
            result.Annotations.back().Column = int(piece.Column);
            result.Annotations.back().Length = 1;
        }
    }
}

namespace {

/// The values of a start as the finding names them.
QString ValuesText(const StartValues& held) {
    QStringList values;
    for (const auto& [name, text] : held) {
        values.append(QStringLiteral("$%1 = %2").arg(name, text));
    }
    return values.join(QStringLiteral(", "));
}

/// A way left before its end: which, on its row, and why.
void TellNotFollowed(const NotFollowedWith& left, ValidateResult& found) {
    const auto& [place, held] = left;
    switch (place.Why) {
    case NotFollowedWhy::MOVES: {
        const QString way = place.Reopening ? QStringLiteral("reader who leaves here and opens the chapter again")
                                            : QStringLiteral("story on from here");
        if (held.empty()) {
            found.AddWarning(place.Line, way + " not followed: the ways took all the moves that the check follows");
        } else {
            found.AddWarning(place.Line,
                             way + " not followed when the chapter starts with what earlier chapters set: that start "
                                   "took its share of the moves that the check follows",
                             {{"values", ValuesText(held)}});
        }
        break;
    }
    case NotFollowedWhy::VIEWS:
        found.AddWarning(place.Line,
                         "story on from here not followed: the line reads what the game keeps of the reader's "
                         "relations, properties or wardrobe",
                         {{"function", place.Name}});
        break;
    case NotFollowedWhy::COMPUTED:
        found.AddWarning(place.Line, "story on from here not followed with the value that earlier chapters compute",
                         {{"variable", place.Name}});
        break;
    }
}

} // namespace

void CheckEndlessJumps(const Ref<BlockInstruction>& root, ValidateResult& result, const EarlierValues& earlier,
                       const ChapterBook& book, const WaysBounds& bounds) {
    QSet<const GotoInstruction*> told;
    ValidateResult found;
    std::vector<NotFollowedWith> left;
    for (const auto& [givenUp, held] : FindGivenUpAfterEarlierChapters(root, earlier, bounds, book, &left)) {
        // Found only with what earlier chapters set: the finding names those values.
        const QString after =
            held.empty() ? QString() : QStringLiteral(" when the chapter starts with what earlier chapters set");
        FindingWords words;
        if (!held.empty()) {
            words.Set("values", ValuesText(held));
        }
        if (givenUp.Jumps.empty()) {
            found.AddError(givenUp.Line,
                           "story comes round here again and again without a line that waits for the reader" + after,
                           words);
        }
        for (const GotoInstruction* jump : givenUp.Jumps) {
            if (!told.contains(jump)) {
                told.insert(jump);
                FindingWords named = words;
                named.Set("label", jump->Name);
                found.AddError(jump->Line, "jump comes round without a line that waits for the reader" + after,
                               std::move(named));
            }
        }
    }
    for (const NotFollowedWith& way : left) {
        TellNotFollowed(way, found);
    }
    std::ranges::stable_sort(found.Annotations, {}, &RowAnnotation::Line);
    for (RowAnnotation& annotation : found.Annotations) {
        result.Annotations.push_back(std::move(annotation));
    }
}

} // namespace Taleon::Editor
