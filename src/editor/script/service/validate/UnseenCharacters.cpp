/*
 * Walks UTF-16 text one character at a time and decides, mostly by Unicode category, whether an
 * author could see it. Each query decodes through `At`, so searching, spelling and naming agree on
 * what is unseen and how long it is. The loops advance by the decoded length and so never stop
 * between the halves of a pair. Positions are not checked here: callers must pass one inside the
 * text.
 */
#include "editor/script/service/validate/UnseenCharacters.h"

#include "core/util/StringExtensions.h"

namespace Taleon::Editor::UnseenCharacters {
namespace {

struct Character {
    char32_t Code = 0;
    qsizetype Units = 1;
    bool Unseen = false;
};

Character At(QStringView text, qsizetype position) {
    const QChar unit = text[position];
    // The size test comes before the read of the next unit, so a high surrogate that ends the text
    // is treated as a lone half.
    if (unit.isHighSurrogate() && position + 1 < text.size() && text[position + 1].isLowSurrogate()) {
        const char32_t code = QChar::surrogateToUcs4(unit, text[position + 1]);
        const QChar::Category category = QChar::category(code);
        return {code, 2, category == QChar::Other_Format};
    }
    if (unit.isSurrogate()) {
        return {unit.unicode(), 1, true};
    }
    switch (unit.category()) {
    // A line feed is a control too and counts as unseen; only the tab is exempt.
    case QChar::Other_Control: return {unit.unicode(), 1, unit != u'\t'};
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return {unit.unicode(), 1, true};
    case QChar::Separator_Space: return {unit.unicode(), 1, unit != u' '};
    default: return {unit.unicode(), 1, false};
    }
}

/// Letters and signs that fonts draw as a blank.
bool IsDrawnBlank(char32_t code) {
    return code == 0x115F || code == 0x1160 || code == 0x3164 || code == 0xFFA0 || code == 0x2800;
}

/// What only changes the character before it: the combining marks, among them the variation selectors, the grapheme
/// joiner U+034F and the Khmer inherent vowels U+17B4 and U+17B5.
bool IsMark(char32_t code) {
    const QChar::Category category = QChar::category(code);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

} // namespace

// A `from` on the low half of a pair reports that half as unseen, even if the whole pair can be
// seen. At or past the end, the result is none.
std::optional<qsizetype> FindFirst(QStringView text, qsizetype from) {
    for (qsizetype i = from; i < text.size();) {
        const Character character = At(text, i);
        if (character.Unseen) {
            return i;
        }
        i += character.Units;
    }
    return std::nullopt;
}

QString Spelt(QStringView text) {
    if (!FindFirst(text)) {
        return text.toString();
    }
    QString spelt;
    for (qsizetype i = 0; i < text.size();) {
        const Character character = At(text, i);
        // A lone surrogate is spelt by its own value, so the result holds no broken half.
        spelt += character.Unseen ? u'[' + StringExtenstions::CharacterCode(character.Code) + u']'
                                  : text.sliced(i, character.Units).toString();
        i += character.Units;
    }
    return spelt;
}

qsizetype UnitsAt(QStringView text, qsizetype position) {
    return At(text, position).Units;
}

QString NameAt(QStringView text, qsizetype position) {
    const Character character = At(text, position);
    return character.Unseen ? StringExtenstions::CharacterCode(character.Code)
                            : text.sliced(position, character.Units).toString();
}

// The decoded code is tested, not the single unit, so marks outside the basic plane count as well.
bool ShowsNothingAlone(QStringView text, qsizetype position) {
    const Character character = At(text, position);
    return character.Unseen || IsDrawnBlank(character.Code) || IsMark(character.Code);
}

QString CodeAt(QStringView text, qsizetype position) {
    return StringExtenstions::CharacterCode(At(text, position).Code);
}

} // namespace Taleon::Editor::UnseenCharacters
