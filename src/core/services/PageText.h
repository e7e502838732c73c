#pragma once

#include "platform/json/Json.h"

#include <QString>

namespace Taleon {

/// The program's copy of the text in the code page, kept by the page's change records instead of a whole text after
/// every change. The page numbers its batches of records (one batch to an operation of its editor) from 1 after it was
/// given a text; a batch that is not the next one, or that does not fit the copy, leaves the copy lost, and the holder
/// reads the page's whole text again and starts from it (`Reset`).
class PageText {
public:
    /// Starts from a text that the page holds after `generation` batches: the one it was given, with 0, or the one it
    /// sent. Line ends become the page's "\n".
    void Reset(QString text, int generation);
    /// Applies one batch: records [fromRow, fromColumn, toRow, toColumn, text], each in the text as the records
    /// before it left it. False, with the copy lost, when it is not the next batch or does not fit.
    bool Apply(int generation, const JsonValue& records);

    const QString& Text() const { return _text; }
    int Generation() const { return _generation; }
    /// True from a failed `Apply` to the next `Reset`: batches are refused until then.
    bool Lost() const { return _lost; }

private:
    bool ApplyRecord(const JsonValue& record);
    /// Where the row starts in the text, or -1 past its last row.
    qsizetype RowStart(int row);

    QString _text;
    int _generation = 0;
    bool _lost = false;
    /// A row whose start is known: records of one batch mostly follow one another down the text.
    int _knownRow = 0;
    qsizetype _knownStart = 0;
};

} // namespace Taleon
