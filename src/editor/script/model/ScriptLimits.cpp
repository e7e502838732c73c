#include "editor/script/model/ScriptLimits.h"

#include "core/services/PageText.h"
#include "engine/grammar/StoryLexer.h"

namespace Taleon::Editor::ScriptLimits {

std::optional<LineTooLong> FindLineTooLong(QStringView text, qsizetype firstIndent) {
    // The game's own limit first, so that what it refuses is never written on.
    const std::optional<int> tooManyTokens = StoryLexer::FirstLineTooLong(text);
    int line = 1;
    for (const PageText::Line& each : PageText::LinesOf(text)) {
        const qsizetype length = each.Text.size() + (line == 1 ? firstIndent : 0);
        if (line == tooManyTokens || length > MAX_LINE_LENGTH) {
            return LineTooLong{.Line = line, .Length = length, .TooManyTokens = line == tooManyTokens};
        }
        ++line;
    }
    return std::nullopt;
}

} // namespace Taleon::Editor::ScriptLimits
