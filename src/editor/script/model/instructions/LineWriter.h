#pragma once

#include "editor/script/model/instructions/ScriptInstruction.h"

namespace Taleon::Editor {

/// Builds one canonical script line: the command text, then pieces that each end in one blank. A piece marked open
/// ends the line without its blank, unless another piece follows it.
class LineWriter {
public:
    enum class End { BLANK, OPEN };

    /// `command` is the star and the word, such as "*camera".
    explicit LineWriter(const QString& command);

    LineWriter& Plain(const QString& key, const QString& value, End end = End::BLANK);
    LineWriter& Plain(const QString& key, const ScriptInt& value, End end = End::BLANK);
    LineWriter& Plain(const QString& key, const ScriptBool& value, End end = End::BLANK);
    LineWriter& Quoted(const QString& key, const QString& value, End end = End::BLANK);
    /// The same, leaving out an empty value.
    LineWriter& PlainUnlessEmpty(const QString& key, const QString& value, End end = End::BLANK);
    LineWriter& QuotedUnlessEmpty(const QString& key, const QString& value, End end = End::BLANK);
    /// A value that is set: zero or more, or a text kept from the line.
    LineWriter& PlainUnlessNegative(const QString& key, const ScriptInt& value, End end = End::BLANK);
    LineWriter& SingleQuoted(const QString& key, const QString& value, End end = End::BLANK);
    LineWriter& Word(const QString& value, End end = End::BLANK);
    /// Text appended as it stands.
    LineWriter& Raw(const QString& text);

    QString Text() const { return _line; }
    /// The line after the clean-up of typographic symbols.
    QString Cleaned() const;

private:
    LineWriter& Piece(const QString& text, End end);

    QString _line;
    bool _blankOwed = false;
};

} // namespace Taleon::Editor
