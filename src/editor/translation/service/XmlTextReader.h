#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace Taleon::Editor {

/// A character that XML 1.0 can carry. A chapter holds no other: a NUL or a half of a surrogate pair would be cut or
/// turned into another character on the way to the game.
bool IsXmlCharacter(char32_t code);

/// The lines of a file's bytes, counted from the place asked before: places asked in the order of the file cost one
/// pass over it together, however many there are. Reads `bytes` where they stand, so they must outlive it.
class LineCounter {
public:
    explicit LineCounter(const QByteArray& bytes) : _bytes(bytes) {}

    /// The line, from 1, of byte `at`.
    int LineOf(qsizetype at);

private:
    const QByteArray& _bytes;
    qsizetype _at = 0;
    int _line = 1;
};

/// The first character of a text that XML cannot carry: the line of the file that holds it, and its code.
struct Unfit {
    int Line = 0;
    char32_t Code = 0;
};

/// An "&" that begins no reference XML knows (a character's number, or one of its five entities, and ";"): a file
/// that holds one is not well-formed. `Written` is what stands there, cut short.
class XmlReferenceFault : public std::runtime_error {
public:
    XmlReferenceFault(int line, QString written);

    int Line;
    QString Written;
};

/// A piece of a file's text, read as XML reads it: `text` as written, from byte `start` of the file. The first
/// character that XML cannot carry goes to `unfit`, unless one came before; it and any other such are left out.
/// Reads each byte once, so that its time grows with the piece whatever it holds.
class XmlTextReader {
public:
    XmlTextReader(std::string_view text, qsizetype start, LineCounter& lines, std::optional<Unfit>& unfit)
        : _text(text), _start(start), _lines(lines), _unfit(unfit) {}

    /// Every reference read: numbers with any leading zeros, and the five entities. Throws `XmlReferenceFault` for an
    /// "&" that begins none, and for a number too large to name any character.
    QString Decoded();
    /// All as written: a CDATA section, where no reference is read.
    QString Literal();
    /// Throws `XmlReferenceFault` as `Decoded` would, reading nothing.
    void Check() const;

private:
    void Literal(size_t from, size_t to);
    void Refuse(size_t from, QStringView piece, qsizetype at, char32_t code);
    [[noreturn]] void Fault(size_t at) const;
    int LineAt(size_t at) const;

    std::string_view _text;
    qsizetype _start;
    LineCounter& _lines;
    std::optional<Unfit>& _unfit;
    QString _decoded;
};

} // namespace Taleon::Editor
