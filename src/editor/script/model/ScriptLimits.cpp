#include "editor/script/model/ScriptLimits.h"

#include "core/services/PageText.h"
#include "engine/grammar/StoryLexer.h"

#include <algorithm>
#include <vector>

namespace Taleon::Editor::ScriptLimits {

std::optional<LineTooLong> FindLineTooLong(QStringView text, qsizetype firstIndent) {
    const std::vector<PageText::Line> lines = PageText::LinesOf(text);
    // Each token takes a character of its line at least (one that crosses a line end counts on the next line): a text
    // of shorter lines holds none of too many tokens, and is not read by the lexer, which would cost a large
    // insertion's frame as much again.
    const bool mayHoldTooManyTokens = std::any_of(lines.begin(), lines.end(), [](const PageText::Line& each) {
        return each.Text.size() + 1 > MAX_TOKENS_IN_LINE;
    });
    // The game's own limit first, so that what it refuses is never written on.
    const std::optional<int> tooManyTokens =
        mayHoldTooManyTokens ? StoryLexer::FirstLineTooLong(text) : std::optional<int>();
    int line = 1;
    for (const PageText::Line& each : lines) {
        const qsizetype length = each.Text.size() + (line == 1 ? firstIndent : 0);
        if (line == tooManyTokens || length > MAX_LINE_LENGTH) {
            return LineTooLong{.Line = line, .Length = length, .TooManyTokens = line == tooManyTokens};
        }
        ++line;
    }
    return std::nullopt;
}

} // namespace Taleon::Editor::ScriptLimits
