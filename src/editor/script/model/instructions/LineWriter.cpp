/*
 * Builds a script line in _line, one piece at a time. The keyed methods format their text and pass
 * it to Piece, which appends it through Raw, so Raw is the one place that settles a blank owed by
 * an open piece. The conditional methods return the writer untouched when they skip a value, so
 * chained calls go on working.
 */
#include "editor/script/model/instructions/LineWriter.h"

#include "core/util/StringExtensions.h"

namespace Taleon::Editor {

LineWriter::LineWriter(const QString& command) : _line(command + u' ') {}

LineWriter& LineWriter::Plain(const QString& key, const QString& value, End end) {
    return Piece(key + u'=' + value, end);
}

LineWriter& LineWriter::Plain(const QString& key, const ScriptInt& value, End end) {
    return Plain(key, value.ToText(), end);
}

LineWriter& LineWriter::Plain(const QString& key, const ScriptBool& value, End end) {
    return Plain(key, value.ToText(), end);
}

LineWriter& LineWriter::Quoted(const QString& key, const QString& value, End end) {
    return Piece(key + QStringLiteral("=\"") + value + u'"', end);
}

LineWriter& LineWriter::PlainUnlessEmpty(const QString& key, const QString& value, End end) {
    return value.isEmpty() ? *this : Plain(key, value, end);
}

LineWriter& LineWriter::QuotedUnlessEmpty(const QString& key, const QString& value, End end) {
    return value.isEmpty() ? *this : Quoted(key, value, end);
}

LineWriter& LineWriter::PlainUnlessNegative(const QString& key, const ScriptInt& value, End end) {
    // An unset -1 is skipped and 0 is written; a number with a kept text is written whatever its
    // value.
    return value >= 0 || value.Written() ? Plain(key, value, end) : *this;
}

LineWriter& LineWriter::SingleQuoted(const QString& key, const QString& value, End end) {
    return Piece(key + QStringLiteral("='") + value + u'\'', end);
}

LineWriter& LineWriter::Word(const QString& value, End end) {
    return Piece(value, end);
}

LineWriter& LineWriter::Raw(const QString& text) {
    // Pays the blank of an open piece: show=a, left open, followed by ad=true gives "show=a
    // ad=true ".
    if (_blankOwed) {
        _line += u' ';
        _blankOwed = false;
    }
    _line += text;
    return *this;
}

QString LineWriter::Cleaned() const {
    return StringExtenstions::StripIncompatibleSymbols(_line);
}

LineWriter& LineWriter::Piece(const QString& text, End end) {
    Raw(text);
    if (end == End::BLANK) {
        _line += u' ';
    } else {
        // Only noted, so that the line ends bare if nothing follows.
        _blankOwed = true;
    }
    return *this;
}

} // namespace Taleon::Editor
