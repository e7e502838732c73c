/*
 * Turns glossary CSV text into rows of string fields and back again. Reading goes from raw bytes
 * through an encoding check to a character-by-character parser, and fails with an exception before
 * a damaged file can yield rows. The parser itself never rejects text: it reports an open quote
 * through its optional flag, and the file reader turns that into a failure. No state is kept
 * between calls.
 */
#include "editor/translation/glossary/GlossaryCsv.h"

#include "core/util/StringExtensions.h"
#include "platform/base/Exception.h"
#include "platform/storage/Files.h"

#include <QFile>

namespace Taleon::Editor::GlossaryCsv {

NotUtf8::NotUtf8(const QString& path, StringExtenstions::Utf8Fault fault)
    : FormatException("the glossary " + path + " is not UTF-8 text: line " + QString::number(fault.Line) +
                      " holds the byte " + fault.ByteText() + ", which UTF-8 has no character for"),
      _fault(fault) {}

namespace {

/// The first byte that keeps the file from being read as UTF-8 text. A NUL is one: no text holds it, while a file
/// saved as UTF-16 without its mark holds one beside nearly every Latin letter, comma and line end.
std::optional<StringExtenstions::Utf8Fault> FindFault(QByteArrayView bytes) {
    // Checking stops at the first NUL, so the fault that comes first in the file is the one
    // reported, whichever kind it is.
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArrayView checked = nul < 0 ? bytes : bytes.first(nul);
    if (const auto fault = StringExtenstions::FindUtf8Fault(checked)) {
        return fault;
    }
    if (nul < 0) {
        return std::nullopt;
    }
    return StringExtenstions::Utf8Fault{.Offset = nul, .Line = int(checked.count('\n')) + 1, .Byte = 0};
}

} // namespace

Rows Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Exception("cannot read the glossary " + path + ": " + file.errorString());
    }
    QByteArray bytes = file.readAll();
    // The mark goes before the check, so fault offsets count from the byte after it.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    if (const auto fault = FindFault(bytes)) {
        throw NotUtf8(path, *fault);
    }
    const QString text = QString::fromUtf8(bytes);
    bool unclosed = false;
    const Rows rows = Parse(text, &unclosed);
    if (unclosed) {
        // Everything after the quote would be taken for one field, and the file written back so.
        throw Exception("the glossary " + path + " has a quote that is never closed");
    }
    if (rows.isEmpty()) {
        throw Exception("the glossary " + path + " holds no row");
    }
    return rows;
}

Rows Parse(const QString& text, bool* unclosed) {
    Rows rows;
    QStringList fields;
    QString field;
    bool quoted = false;
    // Set by anything that begins a record, even a lone comma, so "a," at the end of the text
    // gives two fields while a final line break adds no extra row.
    bool inRecord = false;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar c = text[index];
        if (quoted) {
            if (c != u'"') {
                field += c;
            } else if (index + 1 < text.size() && text[index + 1] == u'"') {
                field += u'"';
                ++index;
            } else {
                quoted = false;
            }
            continue;
        }
        const bool fieldStart =
            index == 0 || text[index - 1] == u',' || text[index - 1] == u'\n' || text[index - 1] == u'\r';
        if (c == u'"' && fieldStart) {
            // A quote opens a field only at its start; inside an unquoted field it is a plain character.
            quoted = true;
            inRecord = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
            inRecord = true;
        } else if (c == u'\n' || c == u'\r') {
            // CR LF is taken as one row end; a lone CR or LF also ends a row.
            if (c == u'\r' && index + 1 < text.size() && text[index + 1] == u'\n') {
                ++index;
            }
            fields << field;
            rows << fields;
            fields.clear();
            field.clear();
            inRecord = false;
        } else {
            field += c;
            inRecord = true;
        }
    }
    if (inRecord || quoted) {
        fields << field;
        rows << fields;
    }
    if (unclosed) {
        *unclosed = quoted;
    }
    return rows;
}

QStringList ReadParams(const QString& line) {
    const Rows rows = Parse(line);
    // Empty text gives one empty field, so the result has at least one element.
    return rows.isEmpty() ? QStringList{QString()} : rows.front();
}

QString Line(const QStringList& fields) {
    QStringList written;
    for (const QString& field : fields) {
        // A field such as say "hi" is written as "say ""hi""", which the parser reads back
        // unchanged.
        const bool needsQuotes =
            field.contains(u',') || field.contains(u'"') || field.contains(u'\n') || field.contains(u'\r');
        written << (needsQuotes ? u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"' : field);
    }
    return written.join(u',');
}

void Write(const QString& path, const Rows& rows) {
    QString text;
    for (const QStringList& row : rows) {
        text += Line(row) + u'\n';
    }
    try {
        // Only an IOException is reworded here; other exceptions pass through as they are.
        Files::WriteAll(path, text.toUtf8());
    } catch (const IOException& failure) {
        throw Exception("cannot write the glossary: " + failure.Message());
    }
}

} // namespace Taleon::Editor::GlossaryCsv
