#pragma once

#include <QString>
#include <QStringView>
#include <optional>

/// The characters that an author cannot see in a finding or on a row: controls, a NUL among them, marks of format, a
/// half of a surrogate pair without its other half, and blanks other than the space. Findings name them by their code.
namespace Taleon::Editor::UnseenCharacters {

/// Where the first one stands in `text`, in UTF-16 units from `from`; none when every character can be seen.
std::optional<qsizetype> FindFirst(QStringView text, qsizetype from = 0);
/// The text with each unseen character spelt by its code in brackets: "goto[U+00A0]again". A tab stays a tab.
QString Spelt(QStringView text);
/// How many UTF-16 units the character at `position` takes: 2 for both halves of a surrogate pair, else 1.
qsizetype UnitsAt(QStringView text, qsizetype position);
/// The unseen character at `position` by its code alone ("U+0000"); a seen one as it stands.
QString NameAt(QStringView text, qsizetype position);
/// Whether the character at `position` shows nothing of its own where a line begins: an unseen one, a letter or sign
/// that is drawn blank (the Hangul fillers, the blank Braille pattern), or a mark that only joins, varies or accents
/// the character before it. An author takes such a run for the line's indentation.
bool ShowsNothingAlone(QStringView text, qsizetype position);
/// The code of the character at `position` ("U+3164"), whether it can be seen or not.
QString CodeAt(QStringView text, qsizetype position);

} // namespace Taleon::Editor::UnseenCharacters
