#include "editor/translation/service/XmlTextReader.h"

#include <algorithm>
#include <array>

namespace Taleon::Editor {
namespace {

/// Numbers from here on name no character, nor any code that "U+" can write: a reference to one is no reference at
/// all. Below it, a code that XML cannot carry is named by its code, as a raw one is.
constexpr quint64 NO_CHARACTER = 0x1000000;

/// The longest part of a faulty reference that a message shows.
constexpr size_t SHOWN_BYTES = 16;

struct Reference {
    /// Just past its ";".
    size_t End = 0;
    quint64 Code = 0;
};

int DigitOf(char c, bool hex) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (hex && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (hex && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

/// The reference that begins at the "&" at `at`: "&#" and decimal digits, "&#x" and hexadecimal ones, or one of the
/// five entities of XML, then ";". Leading zeros name nothing more, so the number is read to its end whatever its
/// length; one past every character stops growing.
std::optional<Reference> ReferenceAt(std::string_view text, size_t at) {
    size_t next = at + 1;
    if (next < text.size() && text[next] == '#') {
        ++next;
        const bool hex = next < text.size() && text[next] == 'x';
        next += hex ? 1 : 0;
        const size_t first = next;
        quint64 code = 0;
        for (int digit = 0; next < text.size() && (digit = DigitOf(text[next], hex)) >= 0; ++next) {
            code = std::min<quint64>(code * (hex ? 16 : 10) + quint64(digit), NO_CHARACTER);
        }
        if (next == first || next >= text.size() || text[next] != ';') {
            return std::nullopt;
        }
        return Reference{.End = next + 1, .Code = code};
    }
    static constexpr std::array<std::pair<std::string_view, char32_t>, 5> ENTITIES = {
        {{"lt;", U'<'}, {"gt;", U'>'}, {"amp;", U'&'}, {"apos;", U'\''}, {"quot;", U'"'}}};
    const std::string_view rest = text.substr(at + 1);
    for (const auto& [entity, code] : ENTITIES) {
        if (rest.starts_with(entity)) {
            return Reference{.End = at + 1 + entity.size(), .Code = code};
        }
    }
    return std::nullopt;
}

/// What stands at a faulty "&", up to its ";" or the next blank, tag or "&", cut short on a whole character.
QString WrittenAt(std::string_view text, size_t at) {
    size_t end = at + 1;
    while (end < text.size() && end - at < SHOWN_BYTES && text[end] != ' ' && text[end] != '\n' && text[end] != '\t' &&
           text[end] != '<' && text[end] != '&') {
        if (text[end++] == ';') {
            break;
        }
    }
    const bool cut = end < text.size() && end - at >= SHOWN_BYTES && text[end - 1] != ';';
    // A byte that continues a character is never the last one shown.
    while (cut && end > at + 1 && (uchar(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return QString::fromUtf8(text.data() + at, qsizetype(end - at)) + (cut ? QString(u'…') : QString());
}

} // namespace

bool IsXmlCharacter(char32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

int LineCounter::LineOf(qsizetype at) {
    at = std::clamp<qsizetype>(at, 0, _bytes.size());
    const auto begin = _bytes.constBegin();
    if (at >= _at) {
        _line += int(std::count(begin + _at, begin + at, '\n'));
    } else {
        _line -= int(std::count(begin + at, begin + _at, '\n'));
    }
    _at = at;
    return _line;
}

XmlReferenceFault::XmlReferenceFault(int line, QString written)
    : std::runtime_error("line " + std::to_string(line) + " holds " + written.toStdString() +
                         ", which is no reference that XML knows"),
      Line(line),
      Written(std::move(written)) {}

QString XmlTextReader::Decoded() {
    size_t written = 0;
    for (size_t at = _text.find('&'); at != std::string_view::npos; at = _text.find('&', written)) {
        const std::optional<Reference> reference = ReferenceAt(_text, at);
        if (!reference || reference->Code >= NO_CHARACTER) {
            Fault(at);
        }
        Literal(written, at);
        const auto code = char32_t(reference->Code);
        if (IsXmlCharacter(code)) {
            _decoded += QString::fromUcs4(&code, 1);
        } else if (!_unfit) {
            _unfit = Unfit{.Line = LineAt(at), .Code = code};
        }
        written = reference->End;
    }
    Literal(written, _text.size());
    return _decoded;
}

void XmlTextReader::Check() const {
    for (size_t at = _text.find('&'); at != std::string_view::npos;) {
        const std::optional<Reference> reference = ReferenceAt(_text, at);
        if (!reference || reference->Code >= NO_CHARACTER) {
            Fault(at);
        }
        at = _text.find('&', reference->End);
    }
}

QString XmlTextReader::Literal() {
    Literal(0, _text.size());
    return _decoded;
}

void XmlTextReader::Literal(size_t from, size_t to) {
    if (from >= to) {
        return;
    }
    const QString piece = QString::fromUtf8(_text.data() + from, qsizetype(to - from));
    // Runs of fit characters are taken whole; an unfit one is left out.
    qsizetype kept = 0;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const bool pair = piece[i].isHighSurrogate() && i + 1 < piece.size() && piece[i + 1].isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(piece[i], piece[i + 1]) : piece[i].unicode();
        if (pair) {
            ++i;
        } else if (!IsXmlCharacter(code)) {
            _decoded += QStringView(piece).sliced(kept, i - kept);
            Refuse(from, piece, i, code);
            kept = i + 1;
        }
    }
    _decoded += QStringView(piece).sliced(kept);
}

void XmlTextReader::Refuse(size_t from, QStringView piece, qsizetype at, char32_t code) {
    if (!_unfit) {
        _unfit = Unfit{.Line = LineAt(from) + int(std::count(piece.begin(), piece.begin() + at, u'\n')), .Code = code};
    }
}

void XmlTextReader::Fault(size_t at) const {
    throw XmlReferenceFault(LineAt(at), WrittenAt(_text, at));
}

int XmlTextReader::LineAt(size_t at) const {
    // The parser keeps a piece's line ends as line feeds, one for each of the file's.
    return _lines.LineOf(_start) + int(std::count(_text.begin(), _text.begin() + qsizetype(at), '\n'));
}

} // namespace Taleon::Editor
