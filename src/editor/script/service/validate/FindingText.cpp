#include "editor/script/service/validate/FindingText.h"

#include "core/l10n/IL10nService.h"
#include "editor/script/service/validate/UnseenCharacters.h"
#include "editor/script/service/validate/ValidateResult.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace Taleon::Editor {
namespace {

QString KnownText(const IL10nService& texts, const QString& finding);

/// A finding starts with a capital, also where its text starts with a word that it names ("a name is missing ...").
QString Capitalised(QString text) {
    if (!text.isEmpty() && text[0].isLower()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

/// "finding" and the words of the text, each capitalised: letters and digits only.
QString KeyOf(const QString& text) {
    static const QRegularExpression WORD(QStringLiteral("[^\\p{L}\\p{N}]+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QString key = QStringLiteral("finding");
    for (QString word : text.split(WORD, Qt::SkipEmptyParts)) {
        word[0] = word[0].toUpper();
        key += word;
    }
    return key;
}

/// What the author writes for a kind of token that the parser names: a text key, or the script's own spelling.
QString TokenWords(const IL10nService& texts, const QString& name) {
    struct Word {
        const char* Name;
        const char* Shown;
    };
    // clang-format off
    static constexpr Word WORDS[] = {
        {"Ident", "#tokenName"}, {"Word", "#tokenWord"}, {"VarName", "#tokenVariable"},
        {"BooleanLiteral", "#tokenBoolean"}, {"StringLiteral", "#tokenString"}, {"DecimalLiteral", "#tokenNumber"},
        {"CommandEnd", "#tokenLineEnd"}, {"NextLine", "#tokenLineEnd"}, {"Text", "#tokenText"},
        {"RawText", "#tokenText"}, {"Actor", "#tokenActor"}, {"EOF", "#tokenScriptEnd"},
        {"<EOF>", "#tokenScriptEnd"}, {"'<EOF>'", "#tokenScriptEnd"},
        {"CommandStart", "*"}, {"Multiply", "*"}, {"Choice", "*choice"}, {"Option", "*option"},
        {"ItemOption", "*itemOption"}, {"HairOption", "*hairOption"}, {"ClothesOption", "*clothesOption"},
        {"BackOption", "*backOption"}, {"ActorOption", "*actorOption"}, {"HeroOption", "*heroOption"},
        {"AccessoriesOption", "*accessoriesOption"}, {"CharacterOption", "*characterOption"}, {"End", "*end"},
        {"Set", "*set"}, {"Label", "*label"}, {"Goto_", "*goto"}, {"If_", "*if"}, {"Else", "*else"},
    };
    // clang-format on
    for (const Word& word : WORDS) {
        if (name == QLatin1String(word.Name)) {
            const QString shown = QString::fromLatin1(word.Shown);
            return shown.startsWith(u'#') ? texts.Message(shown) : shown;
        }
    }
    // A sign such as '=' stands in the quotes of the editor's language.
    if (name.size() >= 2 && name.startsWith(u'\'') && name.endsWith(u'\'')) {
        return texts.Message("#findingQuoted", {{"text", name.mid(1, name.size() - 2)}});
    }
    return name;
}

/// An offending input as the parser quotes it: 'x', with line ends written as \n.
QString FoundWords(const IL10nService& texts, QString found) {
    if (found.size() >= 2 && found.startsWith(u'\'') && found.endsWith(u'\'')) {
        found = found.mid(1, found.size() - 2);
    }
    if (found == QLatin1String("\\n") || found == QLatin1String("\\r\\n") || found == QLatin1String("\\r")) {
        return texts.Message("#tokenLineEnd");
    }
    if (found == QLatin1String("<EOF>")) {
        return texts.Message("#tokenScriptEnd");
    }
    // A character that cannot be seen is named by its code, alone or among the others that it stands with.
    static const QRegularExpression ONE_CODE(QStringLiteral("^\\[(U\\+[0-9A-F]{4,6})\\]$"));
    if (const QRegularExpressionMatch code = ONE_CODE.match(found); code.hasMatch()) {
        return code.captured(1);
    }
    return texts.Message("#findingQuoted", {{"text", found}});
}

/// "{Ident, '(', DecimalLiteral}" or a single name, as a list of alternatives.
QString ExpectedWords(const IL10nService& texts, QString expected) {
    if (expected.startsWith(u'{') && expected.endsWith(u'}')) {
        expected = expected.mid(1, expected.size() - 2);
    }
    QStringList words;
    for (const QString& name : expected.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const QString word = TokenWords(texts, name);
        if (!words.contains(word)) {
            words.append(word);
        }
    }
    if (words.size() < 2) {
        return words.value(0);
    }
    const QString last = words.takeLast();
    return texts.Message("#tokenOr", {{"list", words.join(", ")}, {"last", last}});
}

/// The parser's own messages, which say what it met and what it expected there in the grammar's terms.
std::optional<QString> SyntaxText(const IL10nService& texts, const QString& finding) {
    struct Form {
        QRegularExpression Pattern;
        const char* Key;
    };
    static const Form FORMS[] = {
        {QRegularExpression(QStringLiteral("^mismatched input (.*) expecting (\\{.*\\}|\\S+)$")),
         "#findingSyntaxMismatched"},
        {QRegularExpression(QStringLiteral("^extraneous input (.*) expecting (\\{.*\\}|\\S+)$")),
         "#findingSyntaxExtraneous"},
        {QRegularExpression(QStringLiteral("^missing (\\S+) at (.*)$")), "#findingSyntaxMissing"},
        {QRegularExpression(QStringLiteral("^no viable alternative at input (.*)$")), "#findingSyntaxMisplaced"},
        {QRegularExpression(QStringLiteral("^token recognition error at: (.*)$")), "#findingSyntaxUnknown"},
    };
    // Spelt first: an expression reads no half of a surrogate pair, and what the parser met is shown spelt.
    const QString spelt = UnseenCharacters::Spelt(finding);
    for (const Form& form : FORMS) {
        const QRegularExpressionMatch match = form.Pattern.match(spelt);
        if (!match.hasMatch()) {
            continue;
        }
        const QString key = QString::fromLatin1(form.Key);
        if (key == QLatin1String("#findingSyntaxMissing")) {
            return texts.Message(key, {{"expected", ExpectedWords(texts, match.captured(1))},
                                       {"found", FoundWords(texts, match.captured(2))}});
        }
        Substitutions words{{"found", FoundWords(texts, match.captured(1))}};
        if (match.lastCapturedIndex() > 1) {
            words.Set("expected", ExpectedWords(texts, match.captured(2)));
        }
        return texts.Message(key, words);
    }
    return std::nullopt;
}

} // namespace

QString FindingText(const IL10nService& texts, const RowAnnotation& finding) {
    const bool named = !finding.Words.IsEmpty() &&
                       std::ranges::none_of(finding.Words, [](const auto& word) { return word.second.isEmpty(); });
    if (!named) {
        return FindingText(texts, finding.Text);
    }
    const QString key = KeyOf(finding.Text);
    QStringList forms;
    if (finding.Words.Contains(QStringLiteral("suggestion"))) {
        forms.append(key + "Suggested");
    }
    forms << key + "Named" << key;
    FindingWords words;
    for (const auto& [name, word] : finding.Words) {
        words.Set(name, UnseenCharacters::Spelt(word));
    }
    // A finding that holds a count reads it in the language's plural forms ("до 21 ответа").
    bool counted = false;
    const int count = words.Contains(QStringLiteral("count")) ? words.At(QStringLiteral("count")).toInt(&counted) : 0;
    for (const QString& form : forms) {
        if (texts.HasTranslation(form)) {
            return Capitalised(counted ? texts.Plural(u'#' + form, count, words) : texts.Message(u'#' + form, words));
        }
    }
    return FindingText(texts, finding.Text);
}

QString FindingText(const IL10nService& texts, const QString& finding) {
    return Capitalised(KnownText(texts, finding));
}

namespace {

QString KnownText(const IL10nService& texts, const QString& finding) {
    if (const QString key = KeyOf(finding); texts.HasTranslation(key)) {
        return texts.Message(u'#' + key);
    }
    if (std::optional<QString> syntax = SyntaxText(texts, finding)) {
        return *std::move(syntax);
    }
    // "missing character: Nadia": the name after the colon.
    if (const qsizetype colon = finding.indexOf(QLatin1String(": ")); colon > 0) {
        if (const QString key = KeyOf(finding.left(colon) + " named"); texts.HasTranslation(key)) {
            return texts.Message(u'#' + key, {{"name", UnseenCharacters::Spelt(finding.mid(colon + 2))}});
        }
    }
    // "parametr 'delay' is not a number": the quoted name.
    static const QRegularExpression QUOTED(QStringLiteral("^([^']*)'([^']*)'(.*)$"));
    if (const QRegularExpressionMatch match = QUOTED.match(finding); match.hasMatch()) {
        if (const QString key = KeyOf(match.captured(1) + " " + match.captured(3)); texts.HasTranslation(key)) {
            return texts.Message(u'#' + key, {{"name", UnseenCharacters::Spelt(match.captured(2))}});
        }
    }
    return finding;
}

} // namespace

} // namespace Taleon::Editor
