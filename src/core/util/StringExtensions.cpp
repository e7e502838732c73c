#include "core/util/StringExtensions.h"

#include "platform/base/Exception.h"

namespace Taleon::StringExtension {

QString Truncate(const QString& value, int maxLength, const QString& replace) {
    if (value.size() <= maxLength) {
        return value;
    }
    if (maxLength < replace.size()) {
        throw ArgumentOutOfRangeException("maxLength is shorter than the replacement");
    }
    return value.left(maxLength - replace.size()) + replace;
}

QString StripBOM(const QString& value) {
    const QString trimmed = value.trimmed();
    return trimmed.startsWith(QChar(QChar::ByteOrderMark)) ? trimmed.mid(1) : trimmed;
}

QString Capitalize(const QString& self) {
    return self.isEmpty() ? self : self.front().toUpper() + self.mid(1);
}

QString Uncapitalize(const QString& self) {
    return self.isEmpty() ? self : self.front().toLower() + self.mid(1);
}

QString CamelCaseToUnderscore(const QString& self) {
    QString result;
    for (const QChar letter : self) {
        if (letter.isUpper() && !result.isEmpty()) {
            result += u'_';
        }
        result += letter.toUpper();
    }
    return result;
}

QString UnderscoreToCamelCase(const QString& self) {
    const QString lower = self.toLower();
    QString result;
    for (qsizetype i = 0; i < lower.size(); ++i) {
        if (lower[i] == u'_' && i + 1 < lower.size()) {
            result += lower[++i].toUpper();
        } else {
            result += i == 0 ? lower[i].toUpper() : lower[i];
        }
    }
    return result;
}

} // namespace Taleon::StringExtension

namespace Taleon::StringExtenstions {
namespace {

/// From "а" to "я" in code order; "ё" lies outside that run.
constexpr std::array LATIN_SPELLINGS{"a",  "b",  "v",  "g",    "d", "e", "zh", "z", "i",  "y", "k",
                                     "l",  "m",  "n",  "o",    "p", "r", "s",  "t", "u",  "f", "kh",
                                     "ts", "ch", "sh", "shch", "",  "y", "",   "e", "yu", "ya"};

constexpr std::array<std::pair<QStringView, QStringView>, 11> PLAIN_SYMBOLS{{
    {u"\u2018", u"'"},
    {u"\u2019", u"'"},
    {u"`", u"'"},
    {u"\uFF40", u"'"},
    {u"\u201C", u"\""},
    {u"\u201D", u"\""},
    {u"\u201A", u","},
    {u"\u201B", u"\""},
    {u"–", u"—"},
    {u"…", u"..."},
    {u" - ", u" — "},
}};

} // namespace

QString Transliterate(const QString& text) {
    const auto isRussian = [](QChar letter) { return (letter >= u'а' && letter <= u'я') || letter == u'ё'; };
    QString lowerCase = text.toLower();
    if (std::ranges::none_of(std::as_const(lowerCase), isRussian)) {
        return lowerCase;
    }
    QString result;
    result.reserve(2 * lowerCase.size());
    for (const QChar letter : std::as_const(lowerCase)) {
        if (isRussian(letter)) {
            result += QLatin1String(LATIN_SPELLINGS[(letter == u'ё' ? u'е' : letter.unicode()) - u'а']);
        } else {
            result += letter;
        }
    }
    return result;
}

QString Capitalize(const QString& text) {
    return StringExtension::Capitalize(text.toLower());
}

QString ReplaceFirst(const QString& text, const QString& oldText, const QString& newText) {
    const qsizetype position = text.indexOf(oldText);
    return position < 0 ? text : QString(text).replace(position, oldText.size(), newText);
}

QString StripIncompatibleSymbols(const QString& text) {
    // The system's name is read from a file on each ask, and the editor asks for every line of a chapter.
    static const bool onMac = QSysInfo::productType() == "macos";
    if (!onMac) {
        return text;
    }
    QString result = text;
    for (const auto& [typographic, plain] : PLAIN_SYMBOLS) {
        result.replace(typographic.toString(), plain.toString());
    }
    return result;
}

std::optional<QString> NullIfEmpty(const std::optional<QString>& text) {
    return text && !text->isEmpty() ? text : std::nullopt;
}

QString OnlyAlphabetic(const QString& text) {
    return QString(text).removeIf([](QChar letter) { return letter.unicode() > 127 || !letter.isLetterOrNumber(); });
}

int CountKeys(const QString& text, const QString& key) {
    return key.isEmpty() ? 0 : static_cast<int>((text.size() - QString(text).remove(key).size()) / key.size());
}

bool IsCyrillicContains(const QString& text) {
    return std::ranges::any_of(text, [](QChar letter) { return letter >= u'\u0400' && letter <= u'\u04FF'; });
}

QString NumberDigit(const QString& text, int length) {
    bool isInteger = false;
    text.toInt(&isInteger);
    return isInteger ? text.rightJustified(length, u'0') : text;
}

QString PathReversL(QString text) {
    return text.replace(u'\\', u'/');
}

QString PathReversR(QString text) {
    return text.replace(u'/', u'\\');
}

int DiffSymbolsCount(const QString& first, const QString& second) {
    const QSet<QChar> inFirst(first.begin(), first.end());
    const QSet<QChar> inSecond(second.begin(), second.end());
    return static_cast<int>(std::max((inFirst - inSecond).size(), (inSecond - inFirst).size()));
}

QString CharacterCode(char32_t code) {
    return "U+" + QString::number(quint32(code), 16).toUpper().rightJustified(4, u'0');
}

QString Utf8Fault::ByteText() const {
    return "0x" + QString::number(Byte, 16).toUpper().rightJustified(2, u'0');
}

std::optional<Utf8Fault> FindUtf8Fault(QByteArrayView bytes) {
    int line = 1;
    for (qsizetype at = 0; at < bytes.size();) {
        const auto lead = uchar(bytes[at]);
        if (lead < 0x80) {
            line += lead == '\n' ? 1 : 0;
            ++at;
            continue;
        }
        // The lengths and second bytes that UTF-8 allows for each first byte.
        int length = 0;
        uchar least = 0x80;
        uchar most = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            least = lead == 0xE0 ? 0xA0 : 0x80;
            most = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            least = lead == 0xF0 ? 0x90 : 0x80;
            most = lead == 0xF4 ? 0x8F : 0xBF;
        }
        bool whole = length > 0 && at + length <= bytes.size();
        for (int next = 1; whole && next < length; ++next) {
            const auto byte = uchar(bytes[at + next]);
            whole = next == 1 ? byte >= least && byte <= most : byte >= 0x80 && byte <= 0xBF;
        }
        if (!whole) {
            return Utf8Fault{at, line, lead};
        }
        at += length;
    }
    return std::nullopt;
}

} // namespace Taleon::StringExtenstions
