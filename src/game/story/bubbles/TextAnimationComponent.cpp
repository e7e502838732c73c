#include "game/story/bubbles/TextAnimationComponent.h"

#include "core/util/HtmlTokenizer.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/Graphics.h"

namespace Taleon {

namespace {

constexpr double TIME_BETWEEN_CHARS = 0.007;
/// How soon after the start the reader may go on.
constexpr float SHOW_TIME = 0.33F;
constexpr auto COLOR_CODE = "#00000000";

/// How far a text has been typed. Tags cost no time: the position jumps over each as it reaches it.
class Typing {
public:
    explicit Typing(const QString& text) : _tokens(HtmlTokenizer(text).GetTokens()), _length(text.size()) {}

    bool IsDone() const { return _position >= _length; }

    /// Types one character, and gives what the label is to hold.
    QString Step() {
        ++_position;
        QString shown;
        for (size_t index = 0; index < _tokens.size(); ++index) {
            const QString& piece = _tokens[index].Token;
            if (_tokens[index].TokenType == HtmlToken::TokenKind::TAG) {
                if (index >= _nextUncounted) {
                    _position += piece.size();
                    _nextUncounted = index + 1;
                }
            } else if (shown.size() + piece.size() >= _position) {
                return shown + Split(index, _position - shown.size()) + "</color>";
            }
            shown += piece;
        }
        return shown + "</color>";
    }

    /// Makes up for a slow step, but never passes the end.
    void Skip(qsizetype characters) {
        if (characters > 0 && _position + characters < _length) {
            _position += characters;
        }
    }

private:
    /// The text from that token on, transparent after its first `typed` characters.
    QString Split(size_t index, qsizetype typed) const {
        const QString& piece = _tokens[index].Token;
        if (typed < piece.size() && piece[typed].isLowSurrogate()) {
            ++typed;
        }
        QString text = piece.first(typed) + "<color=" + COLOR_CODE + '>' + piece.sliced(typed);
        for (const HtmlToken& token : std::span(_tokens).subspan(index + 1)) {
            if (token.TokenType == HtmlToken::TokenKind::TEXT || token.TagType != HtmlToken::TagKind::COLOR) {
                text += token.Token;
            }
        }
        return text;
    }

    std::vector<HtmlToken> _tokens;
    qsizetype _length;
    qsizetype _position = 0;
    size_t _nextUncounted = 0;
};

} // namespace

void TextAnimationComponent::InitTextImages(int linesCount) {
    _linesCount = linesCount;
    HideTextImages();
}

void TextAnimationComponent::HideTextImages() {
    _typing.Cancel();
    if (_textUI) {
        _textUI->SetText({});
    }
}

Task<> TextAnimationComponent::ShowText(Ref<Label> label, QString text, Action<> callback) {
    std::exchange(_typing, {}).Cancel();
    _textUI = std::move(label);
    if (!_textUI) {
        co_return;
    }
    _textUI->SetText({});
    _textUI->SetMaxVisibleLines(_linesCount);
    Type(text, _typing.Token()).Forget();
    if (callback) {
        callback();
    }
    co_await Delay(SHOW_TIME, DestroyToken());
}

Task<> TextAnimationComponent::Type(QString text, CancellationToken token) {
    Typing typing(text);
    double previous = FrameClock::Time();
    while (!typing.IsDone()) {
        const QString shown = typing.Step();
        const double spare = TIME_BETWEEN_CHARS - (FrameClock::Time() - previous);
        previous = FrameClock::Time();
        typing.Skip(-qsizetype(std::nearbyint(spare / TIME_BETWEEN_CHARS)));
        // A late step is followed by another in the same frame, so nobody would see it.
        if (spare >= 0 || typing.IsDone()) {
            _textUI->SetText(shown);
        }
        if (spare >= 0) {
            co_await Delay(float(spare), token);
        }
    }
}

} // namespace Taleon
