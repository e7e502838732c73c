#include "core/util/HtmlTokenizer.h"

namespace Taleon {

std::vector<HtmlToken> HtmlTokenizer::GetTokens() const {
    using enum HtmlToken::TokenKind;
    using enum HtmlToken::TagKind;
    static const QRegularExpression TAG_PATTERN("<br>|<b>|</b>|<i>|</i>|<color=[^>]*>|</color>");

    std::vector<HtmlToken> tokens;
    qsizetype position = 0;
    const auto addTextUpTo = [&](qsizetype end) {
        if (end > position) {
            tokens.push_back({_input.mid(position, end - position), TEXT, NEVER_MIND});
        }
    };
    for (const QRegularExpressionMatch& match : TAG_PATTERN.globalMatch(_input)) {
        addTextUpTo(match.capturedStart());
        tokens.push_back({match.captured(), TAG, match.capturedView().contains(u"color") ? COLOR : NEVER_MIND});
        position = match.capturedEnd();
    }
    addTextUpTo(_input.size());
    return tokens;
}

} // namespace Taleon
