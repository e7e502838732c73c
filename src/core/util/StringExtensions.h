#pragma once

/// Case and length helpers for identifiers and file texts.
namespace Taleon::StringExtension {

/// At most `maxLength` characters, the last of which are `replace` when the text was cut.
QString Truncate(const QString& value, int maxLength, const QString& replace = {});
/// Trims the text and drops a leading byte-order mark.
QString StripBOM(const QString& value);
/// Upper-cases the first character and leaves the rest.
QString Capitalize(const QString& self);
QString Uncapitalize(const QString& self);
/// "camelCase" gives "CAMEL_CASE".
QString CamelCaseToUnderscore(const QString& self);
/// "CAMEL_CASE" gives "CamelCase".
QString UnderscoreToCamelCase(const QString& self);

} // namespace Taleon::StringExtension

/// Helpers for the texts that authors and players write.
namespace Taleon::StringExtenstions {

using StringExtension::Truncate;

/// Lower-cases the text and spells its Russian letters in Latin ones.
QString Transliterate(const QString& text);
/// Upper-cases the first character and lower-cases the rest.
QString Capitalize(const QString& text);
QString ReplaceFirst(const QString& text, const QString& oldText, const QString& newText);
/// Undoes the typographic substitutions that macOS makes while typing; elsewhere the text is unchanged.
QString StripIncompatibleSymbols(const QString& text);
std::optional<QString> NullIfEmpty(const std::optional<QString>& text);
/// Keeps ASCII letters and digits.
QString OnlyAlphabetic(const QString& text);
/// Counts occurrences that do not overlap.
int CountKeys(const QString& text, const QString& key);
bool IsCyrillicContains(const QString& text);
/// Pads an integer's text with leading zeros; any other text is unchanged.
QString NumberDigit(const QString& text, int length);
/// Backslashes to slashes.
QString PathReversL(QString text);
/// Slashes to backslashes.
QString PathReversR(QString text);
/// How many distinct characters one text has that the other lacks, whichever way round is more.
int DiffSymbolsCount(const QString& first, const QString& second);
/// How a message names a character that may not show: by its code, "U+0000", "U+D83C", "U+1F600".
QString CharacterCode(char32_t code);

/// Where bytes stop being UTF-8: the byte that starts the first sequence UTF-8 has no character for, and its line.
struct Utf8Fault {
    qsizetype Offset = 0;
    /// From 1.
    int Line = 1;
    uchar Byte = 0;

    /// "0xE9".
    QString ByteText() const;
};
/// The first place where the bytes are not UTF-8: a stray or missing continuation, an overlong form, a half of a
/// surrogate pair, a code past U+10FFFF, a sequence that the end cuts short. None for UTF-8 text.
std::optional<Utf8Fault> FindUtf8Fault(QByteArrayView bytes);

} // namespace Taleon::StringExtenstions
