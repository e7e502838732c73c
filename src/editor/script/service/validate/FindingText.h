#pragma once

#include <QString>

namespace Taleon {
class IL10nService;
} // namespace Taleon

namespace Taleon::Editor {

struct RowAnnotation;

/// A check's finding as the author reads it. Findings are kept in English; a known one is shown through its text,
/// "#finding" followed by its words capitalised ("Missing goto label" is "#findingMissingGotoLabel"), and the name
/// it carries is given as ":name:": after ": " (whose key ends in "Named") or between quotes (whose words are those
/// around it). The parser's syntax errors are told in the author's words, with what it met and what the line
/// expects there ("#findingSyntax...", the kinds of token as "#token..."). Any other finding is shown as found.
QString FindingText(const IL10nService& texts, const QString& finding);
/// The same, with the words that the finding names (`RowAnnotation::Words`) given to its text.
QString FindingText(const IL10nService& texts, const RowAnnotation& finding);

} // namespace Taleon::Editor
