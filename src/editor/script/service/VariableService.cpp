/*
 * Lists the variable names that chapters define by scanning their raw text, without building
 * instructions. The Find methods fetch a book's scripts through the injected `_editorService`,
 * drop the chapters past the wanted index and pass the rest to VariablesOf, which runs
 * ParseChapter on each. ParseChapter splits off a line's command word and leaves the name to one
 * helper for "set" and another for "globalGet". VariablesOf and ParseChapter are static and work
 * without the injected service.
 */
#include "editor/script/service/VariableService.h"

#include "core/ioc/Injection.h"
#include "editor/script/service/ChapterEditorService.h"

namespace Taleon::Editor {
namespace {

constexpr auto SET = "set";
constexpr auto GLOBAL_GET = "globalGet";

/// The command word of a command line, in the case written, and the rest of the line; none for other lines.
std::optional<std::pair<QString, QString>> SplitCommand(const QString& line) {
    if (!line.startsWith(u'*')) {
        return std::nullopt;
    }
    // Blanks between the star and the word are skipped: "* set $gold = 5" gives "set" and " $gold
    // = 5". A star alone gives an empty word, which matches no command.
    qsizetype at = 1;
    while (at < line.size() && line[at].isSpace()) {
        ++at;
    }
    const qsizetype wordAt = at;
    while (at < line.size() && (line[at].isLetterOrNumber() || line[at] == u'_')) {
        ++at;
    }
    return std::pair{line.mid(wordAt, at - wordAt), line.mid(at)};
}

/// "$gold = 5" gives gold; a set without a value names its variable too.
QString GetVariable(const QString& rest) {
    const qsizetype dollar = rest.indexOf(u'$');
    if (dollar < 0) {
        return {};
    }
    const qsizetype assign = rest.indexOf(u'=', dollar);
    // In " $gold = 5" the dollar is at 1 and the sign at 7, so 5 characters are taken, "gold ",
    // and trimmed. A length of -1 takes everything to the end.
    return rest.mid(dollar + 1, assign < 0 ? -1 : assign - dollar - 1).trimmed();
}

/// A name that follows "var=" or "id=" ends at the next blank.
QString NameAfter(const QString& line, const QString& key) {
    // The key must be in the line, as the callers check first: a failed search gives -1 and a
    // wrong start.
    const qsizetype start = line.indexOf(key) + key.size();
    const qsizetype blank = line.indexOf(u' ', start);
    return line.mid(start, blank < 0 ? -1 : blank - start).trimmed();
}

QString GetVariableFromGlobal(const QString& line) {
    // Empty pieces are kept, so a doubled blank shifts the positions. The number of pieces and
    // where "=" stands decide the form: "*globalGet 7 gold" and "*globalGet 7 gold 5" both give
    // gold.
    const QStringList pieces = line.split(u' ');
    if (pieces.size() == 2 && !pieces[1].contains(u'=')) {
        return pieces[1]; // Only the id: the player stores the value under it.
    }
    if (pieces.size() == 3 && !pieces[2].contains(u'=')) {
        return pieces[2];
    }
    if (pieces.size() == 4 && !pieces[3].contains(u'=')) {
        return pieces[2];
    }
    // Tried before "id=", so that "*globalGet id=7 var=gold" gives gold and not 7.
    if (line.contains(QLatin1String("var="))) {
        return NameAfter(line, "var=");
    }
    if (line.contains(QLatin1String("id="))) {
        return NameAfter(line, "id=");
    }
    // The name stands right before the default: "*globalGet 7 gold default=5" gives gold. With
    // only two pieces that place holds the command itself, hence the size check.
    if (line.contains(QLatin1String("default=")) && pieces.size() > 2) {
        return pieces[pieces.size() - 2];
    }
    return {};
}

} // namespace

void VariableService::Describe(Injections<VariableService>& d) {
    d.Inject(&VariableService::_editorService);
}

Task<std::vector<ChapterVariables>> VariableService::FindVariables(int bookId) {
    return FindAnyVariables(bookId, -1);
}

Task<std::vector<ChapterVariables>> VariableService::FindVariablesToChapter(int bookId, int chapterIndex) {
    return FindAnyVariables(bookId, chapterIndex);
}

Task<std::vector<ChapterVariables>> VariableService::FindAnyVariables(int bookId, int chapterIndex) {
    co_return VariablesOf(co_await FindScripts(bookId, chapterIndex));
}

Task<std::vector<ChapterScript>> VariableService::FindScripts(int bookId, int chapterIndex) {
    std::vector<ChapterScript> scripts = co_await _editorService->GetScriptsByBook(bookId);
    // The service returns the whole book, and the later chapters are dropped here: an index of 3
    // keeps chapter 3 and drops 4.
    std::erase_if(scripts, [chapterIndex](const ChapterScript& entry) {
        return chapterIndex != -1 && entry.Chapter > chapterIndex;
    });
    co_return scripts;
}

std::vector<ChapterVariables> VariableService::VariablesOf(const std::vector<ChapterScript>& scripts) {
    std::vector<ChapterVariables> variables;
    for (const ChapterScript& entry : scripts) {
        // A chapter without a text still gets its entry, with no variables, so the result matches
        // `scripts` one for one.
        variables.push_back(ParseChapter(entry.Chapter, entry.Script.value_or(QString())));
    }
    return variables;
}

ChapterVariables VariableService::ParseChapter(int index, const QString& script) {
    ChapterVariables chapter{.Chapter = index, .Variables = {}};
    for (const QString& rawLine : script.trimmed().split(u'\n')) {
        // Trimming also drops the "\r" of CRLF text and any indent before the star.
        const QString line = rawLine.trimmed();
        const auto command = SplitCommand(line);
        if (!command) {
            continue;
        }
        const auto& [word, rest] = *command;
        if (word.compare(QLatin1String(SET), Qt::CaseInsensitive) == 0) {
            chapter.Variables.append(GetVariable(rest));
        } else if (word.compare(QLatin1String(GLOBAL_GET), Qt::CaseInsensitive) == 0) {
            // The command is put back in one fixed form because the pieces are counted: "*
            // GLOBALGET 7 gold" would otherwise split into four instead of three.
            chapter.Variables.append(GetVariableFromGlobal(u'*' + QLatin1String(GLOBAL_GET) + rest));
        }
    }
    return chapter;
}

} // namespace Taleon::Editor
