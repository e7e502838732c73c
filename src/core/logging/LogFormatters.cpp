/*
 * Shortens and cleans texts for the log. An exception's length limit is divided among the links of
 * its chain, and each stack is then stripped of noise and cut to its share.
 */
#include "core/logging/LogFormatters.h"

namespace Taleon {

QString CutForLog(const QString& text, int maxLength) {
    return text.size() > maxLength ? text.left(maxLength) + "..." : text;
}

QString MaskSecrets(QString json) {
    // The closing quote is optional, so a value cut off in the middle is masked too. Bare values
    // also match: "token": 12 becomes "token": "***". The possessive quantifiers keep long strings
    // from causing backtracking.
    static const QRegularExpression SECRET_MEMBER(
        R"re(("\w*(?:password|token|secret|receipt|signature|authCode|authorizationCode)\w*"\s*:\s*))re"
        R"re((?:"(?:[^"\\]++|\\.)*+"?|[^\s,{\[}\]]+))re",
        QRegularExpression::CaseInsensitiveOption);
    return json.replace(SECRET_MEMBER, R"(\1"***")");
}

QString StackTraceFormatter::Format(QString stacktrace, int maxLength, bool stripStackTrace) {
    if (stripStackTrace) {
        // Longer prefixes must come before the shorter ones they contain: with "std::" removed
        // first, "std::__cxx11::" would leave "__cxx11::" behind.
        for (const char* noise : {"<unknown>", "[abi:cxx11]", "std::__cxx11::", "std::__n4861::", "std::",
                                  "WebApi::Provider::", "WebApi::", "Detail::"}) {
            stacktrace.remove(QLatin1String(noise));
        }
    }
    if (stacktrace.size() <= maxLength) {
        return stacktrace;
    }
    const qsizetype head = maxLength / 2;
    // The marker counts towards the limit: 5000 gives a head of 2500, 7 for the marker and a tail
    // of 2493.
    const qsizetype tail = std::max<qsizetype>(0, maxLength - head - TRIM_REPLACE.size());
    return stacktrace.left(head) + TRIM_REPLACE.toString() + stacktrace.right(tail);
}

QString ExceptionFormatter::Format(const LoggedException& exception, int maxLength, bool stripStackTrace) {
    // With two links and a limit of 5000 each stack gets 5000 / 3 = 1666 characters. Adding 1 also
    // avoids a division by zero for an empty chain. The "Inner" headings are not part of this
    // budget.
    const int budget = maxLength / (GetInnerCount(exception) + 1);
    QString text;
    for (const LoggedException::Link& link : exception.Chain) {
        if (&link != &exception.Chain.front()) {
            text += "\n\n>>>> Inner: " + link.Type + ": " + CutForLog(link.Message, MAX_MESSAGE_LENGTH) + "\n";
        }
        text += StackTraceFormatter::Format(link.StackTrace, budget, stripStackTrace);
    }
    return text;
}

int ExceptionFormatter::GetInnerCount(const LoggedException& exception) {
    return static_cast<int>(exception.Chain.size());
}

} // namespace Taleon
