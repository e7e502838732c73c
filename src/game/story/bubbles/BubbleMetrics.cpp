/*
 * Measures a text in bubble lines, cuts an overlong text and sets a bubble's height on the screen.
 * The functions are independent and keep no state, though CountLines leaves the measured text in
 * the ruler label.
 */
#include "game/story/bubbles/BubbleMetrics.h"

#include "core/util/HtmlTokenizer.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

int BubbleMetrics::CountLines(Label& ruler, const QString& text, int normalLines) {
    ruler.SetText(text);
    // The division drops a begun line: a height of 267 gives 3, and 300 gives 4, which the clamp
    // raises to normalLines.
    const int lines = int(ruler.PreferredHeight()) / TEXT_LINE_HEIGHT;
    return lines <= MIN_TEXT_LINES ? MIN_TEXT_LINES : std::clamp(lines, normalLines, OVER_TEXT_LINES);
}

QString BubbleMetrics::ShownPart(const QString& text) {
    if (text.size() <= MAX_SHOWN_LETTERS) {
        return text;
    }
    // Tags take no room on the screen, but a text of tags alone is cut as well.
    constexpr qsizetype MAX_SHOWN_CHARACTERS = 4 * MAX_SHOWN_LETTERS;
    QString shown;
    qsizetype letters = 0;
    for (const HtmlToken& token : HtmlTokenizer(text).GetTokens()) {
        const bool isTag = token.TokenType == HtmlToken::TokenKind::TAG;
        if (letters >= MAX_SHOWN_LETTERS || shown.size() + (isTag ? token.Token.size() : 0) > MAX_SHOWN_CHARACTERS) {
            break;
        }
        qsizetype taken = isTag ? token.Token.size() : std::min(token.Token.size(), MAX_SHOWN_LETTERS - letters);
        // A cut between the two halves of a surrogate pair would leave half a character, so it
        // moves back by one.
        if (!isTag && taken < token.Token.size() && taken > 0 && token.Token[taken - 1].isHighSurrogate()) {
            --taken;
        }
        shown += token.Token.first(taken);
        letters += isTag ? 0 : taken;
    }
    return shown;
}

void BubbleMetrics::ShiftBallonPos(const Ref<SceneObject>& bubble, int ballonPosY,
                                   const Ref<SceneObject>& actorsContainer) {
    constexpr float BUBBLE_HEIGHT = 468;
    if (bubble && actorsContainer) {
        const float scale = actorsContainer->LocalScale().Y;
        // At scale 1 this is ballonPosY itself; at 0.5 a position of 100 gives 50 - 234 = -184.
        bubble->SetAnchoredPosition(
            {bubble->AnchoredPosition().X, scale * float(ballonPosY) + (scale - 1) * BUBBLE_HEIGHT});
    }
}

} // namespace Taleon
