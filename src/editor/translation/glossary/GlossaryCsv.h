#pragma once

#include "core/util/StringExtensions.h"
#include "platform/base/Exception.h"

#include <QList>
#include <QStringList>

namespace Taleon::Editor {

/// A glossary file is standard CSV in UTF-8: a field that holds a comma, a double quote or a line break is enclosed in
/// double quotes, and a quote inside is doubled. One row a record; the first row is the header.
namespace GlossaryCsv {

using Rows = QList<QStringList>;

/// A glossary whose bytes are not UTF-8 text (one saved as Latin-1 or UTF-16, or holding a NUL): where, so that its
/// reader can be told.
class NotUtf8 final : public FormatException {
public:
    NotUtf8(const QString& path, StringExtenstions::Utf8Fault fault);

    const StringExtenstions::Utf8Fault& Fault() const { return _fault; }

private:
    StringExtenstions::Utf8Fault _fault;
};

/// The rows of the file, each with as many fields as it has (a byte-order mark is skipped). Throws when the file
/// cannot be read, is not UTF-8 text (`NotUtf8`), leaves a quote open or holds no row.
Rows Read(const QString& path);
/// The fields of one record; a quoted field may hold line breaks. `unclosed`, when given, says whether the text ends
/// inside a quoted field.
Rows Parse(const QString& text, bool* unclosed = nullptr);
/// One line of the file as fields; the same as the first row of `Parse`.
QStringList ReadParams(const QString& line);
/// Fields joined by commas, quoted where they need it.
QString Line(const QStringList& fields);
/// Writes every row, UTF-8 without a byte-order mark; replaces the file whole or not at all. Throws on failure.
void Write(const QString& path, const Rows& rows);

} // namespace GlossaryCsv

} // namespace Taleon::Editor
