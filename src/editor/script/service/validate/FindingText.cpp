#include "editor/script/service/validate/FindingText.h"

#include "core/l10n/IL10nService.h"

#include <QRegularExpression>

namespace Taleon::Editor {
namespace {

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

} // namespace

QString FindingText(const IL10nService& texts, const QString& finding) {
    if (const QString key = KeyOf(finding); texts.HasTranslation(key)) {
        return texts.Message(u'#' + key);
    }
    // "missing character: Nadia": the name after the colon.
    if (const qsizetype colon = finding.indexOf(QLatin1String(": ")); colon > 0) {
        if (const QString key = KeyOf(finding.left(colon) + " named"); texts.HasTranslation(key)) {
            return texts.Message(u'#' + key, {{"name", finding.mid(colon + 2)}});
        }
    }
    // "parametr 'delay' is not a number": the quoted name.
    static const QRegularExpression QUOTED(QStringLiteral("^([^']*)'([^']*)'(.*)$"));
    if (const QRegularExpressionMatch match = QUOTED.match(finding); match.hasMatch()) {
        if (const QString key = KeyOf(match.captured(1) + " " + match.captured(3)); texts.HasTranslation(key)) {
            return texts.Message(u'#' + key, {{"name", match.captured(2)}});
        }
    }
    return finding;
}

} // namespace Taleon::Editor
