#pragma once

namespace Taleon {

/// A run of plain text, or one whole rich-text tag.
struct HtmlToken {
    enum class TokenKind { TEXT, TAG };
    enum class TagKind { COLOR, NEVER_MIND };

    QString Token;
    TokenKind TokenType = TokenKind::TEXT;
    TagKind TagType = TagKind::NEVER_MIND;

    bool operator==(const HtmlToken&) const = default;
};

/// Splits story text at its break, bold, italic and colour tags, so that a typewriter can insert each tag whole.
class HtmlTokenizer {
public:
    explicit HtmlTokenizer(QString input) : _input(std::move(input)) {}

    /// Joined again, the tokens give the input back.
    std::vector<HtmlToken> GetTokens() const;

private:
    QString _input;
};

} // namespace Taleon
