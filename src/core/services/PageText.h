#pragma once

#include "platform/json/Json.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace Taleon {

/// The program's copy of the text in the code page, kept by the page's change records instead of a whole text after
/// every change. The page numbers its batches of records (one batch to an operation of its editor) from 1 after it was
/// given a text; a batch that is not the next one, or that does not fit the copy, leaves the copy lost, and the holder
/// reads the page's whole text again and starts from it (`Reset`).
class PageText {
public:
    /// How a chapter ends its lines, as the page is to write them: the one line end that it keeps ("\r\n" where it
    /// has more of those than of "\n", else "\n"), and the first line (from 1, 0 where none) whose end becomes that
    /// one, with that line's own end. A lone "\r", which the game does not read, is never kept.
    struct LineEnds {
        QString Separator = QStringLiteral("\n");
        int FirstRewrittenLine = 0;
        QString RewrittenEnd;
    };
    static LineEnds LineEndsOf(const QString& text);
    /// The text with every line end ("\r\n", "\r" or "\n") written as `separator`.
    static QString WithLineEnds(QString text, const QString& separator);
    /// One line of a chapter: its characters, and the line end that follows them ("\n" or "\r\n", none for the last).
    struct Line {
        QStringView Text;
        QStringView End;
    };
    /// The lines of a chapter as the game counts them and the code page shows them: a line ends at each "\n", and a
    /// "\r" just before it belongs to the end. A lone "\r", which the game does not read as a line end, stays in its
    /// line. A text that ends with a line end has an empty last line. The lines are views of `text`.
    static std::vector<Line> LinesOf(QStringView text);

    /// The line end that the page writes, "\n" or "\r\n": the copy's rows are joined by it. Takes effect at the next
    /// `Reset`.
    void SetLineSeparator(const QString& separator) { _separator = separator; }
    const QString& LineSeparator() const { return _separator; }
    /// Starts from a text that the page holds after `generation` batches: the one it was given, with 0, or the one it
    /// sent. Line ends become the page's separator.
    void Reset(QString text, int generation);
    /// Applies one batch: records [fromRow, fromColumn, toRow, toColumn, text], each in the text as the records
    /// before it left it. False, with the copy lost, when it is not the next batch or does not fit.
    /// A long text comes in pieces, one batch each, every piece but the last with a sixth field, true, saying that the
    /// text goes on; each next piece is put where the one before it ended. The pieces are gathered, and the copy
    /// changes once, with the whole text, when the last one comes: a piece costs its own length, not the text's.
    bool Apply(int generation, const JsonValue& records);

    /// The text as the batches applied so far left it, without a long text whose last piece is still to come.
    const QString& Text() const { return _text; }
    /// The sum by which the page tells its text (FNV-1a of the UTF-16 units): equal sums and lengths are the same text
    /// for the check of the copy, without the whole text crossing.
    static quint32 SumOf(const QString& text);
    /// True while the pieces of a long text are being gathered: `Text` does not hold them yet.
    bool Gathering() const { return _gathered.has_value(); }
    int Generation() const { return _generation; }
    /// True from a failed `Apply` to the next `Reset`: batches are refused until then.
    bool Lost() const { return _lost; }

private:
    /// A long text whose pieces are still coming: what it replaces in the copy, and where its next piece goes, as the
    /// page counts rows and columns with the pieces so far in place.
    struct Gathered {
        int FromRow = 0;
        qsizetype FromRowStart = 0;
        qsizetype From = 0;
        qsizetype To = 0;
        int EndRow = 0;
        qsizetype EndColumn = 0;
        QString Text;

        void Append(const QString& piece);
    };

    bool ApplyRecord(const JsonValue& record);
    /// Puts the next piece of the gathered text in place; the last one changes the copy.
    bool Continue(int fromRow, qsizetype fromColumn, int toRow, qsizetype toColumn, const QString& piece, bool goesOn);
    /// Where the row starts in the text, or -1 past its last row.
    qsizetype RowStart(int row);

    QString _text;
    QString _separator = QStringLiteral("\n");
    int _generation = 0;
    bool _lost = false;
    /// A row whose start is known: records of one batch mostly follow one another down the text.
    int _knownRow = 0;
    qsizetype _knownStart = 0;
    std::optional<Gathered> _gathered;
};

} // namespace Taleon
