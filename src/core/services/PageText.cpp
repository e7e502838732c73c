/*
 * Works out and rewrites the line ends of texts, and keeps a copy of the page's text in step by
 * applying change records. Reset sets the text and its batch number; Apply then takes batches in
 * order and hands each record to ApplyRecord, which changes the text at once or starts gathering a
 * long one that Continue finishes. RowStart turns rows into offsets and remembers the last row
 * found, so code that changes the text must also set that row anew.
 */
#include "core/services/PageText.h"

#include "platform/json/JsonText.h"

namespace Taleon {

PageText::LineEnds PageText::LineEndsOf(const QString& text) {
    qsizetype crlf = 0;
    qsizetype lf = 0;
    // Each kind's first line: the one that the kind not kept ends first is named.
    int firstCrlf = 0;
    int firstLf = 0;
    int firstCr = 0;
    int line = 1;
    for (qsizetype at = text.indexOf(u'\r'), from = 0;; at = text.indexOf(u'\r', from)) {
        // The "\n"s up to the next "\r" are lone ones.
        const qsizetype stop = at < 0 ? text.size() : at;
        for (qsizetype lfAt = text.indexOf(u'\n', from); lfAt >= 0 && lfAt < stop;
             lfAt = text.indexOf(u'\n', lfAt + 1)) {
            ++lf;
            firstLf = firstLf == 0 ? line : firstLf;
            ++line;
        }
        if (at < 0) {
            break;
        }
        if (at + 1 < text.size() && text[at + 1] == u'\n') {
            ++crlf;
            firstCrlf = firstCrlf == 0 ? line : firstCrlf;
            from = at + 2;
        } else {
            firstCr = firstCr == 0 ? line : firstCr;
            from = at + 1;
        }
        ++line;
    }
    LineEnds ends;
    // A tie goes to "\n", as does a text without line ends.
    ends.Separator = crlf > lf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    // A lone "\r" is a candidate whichever end is kept; the other candidate is the kind that lost
    // the count. The loop picks the earlier line, and 0 means that the kind does not occur.
    const std::pair<int, const char*> rewritten[] = {{firstCr, "\r"},
                                                     {crlf > lf ? firstLf : firstCrlf, crlf > lf ? "\n" : "\r\n"}};
    for (const auto& [first, end] : rewritten) {
        if (first > 0 && (ends.FirstRewrittenLine == 0 || first < ends.FirstRewrittenLine)) {
            ends.FirstRewrittenLine = first;
            ends.RewrittenEnd = QString::fromLatin1(end);
        }
    }
    return ends;
}

QString PageText::WithLineEnds(QString text, const QString& separator) {
    if (separator == u"\n" && !text.contains(u'\r')) {
        return text;
    }
    // The pairs go first: were each "\r" turned into "\n" before that, one "\r\n" would become two
    // line ends.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    if (separator != u"\n") {
        text.replace(u'\n', separator);
    }
    return text;
}

std::vector<PageText::Line> PageText::LinesOf(QStringView text) {
    std::vector<Line> lines;
    for (qsizetype start = 0;;) {
        const qsizetype feed = text.indexOf(u'\n', start);
        if (feed < 0) {
            lines.push_back({text.sliced(start), {}});
            return lines;
        }
        // The test against start keeps the look back inside the line, so an empty line at the very
        // start of the text does not read index -1.
        const qsizetype end = feed > start && text[feed - 1] == u'\r' ? feed - 1 : feed;
        lines.push_back({text.sliced(start, end - start), text.sliced(end, feed + 1 - end)});
        start = feed + 1;
    }
}

void PageText::Reset(QString text, int generation) {
    _text = WithLineEnds(std::move(text), _separator);
    _generation = generation;
    _lost = false;
    _knownRow = 0;
    _knownStart = 0;
    // A half-gathered text is dropped with the old copy, since its offsets point into that copy.
    _gathered.reset();
}

bool PageText::Apply(int generation, const JsonValue& records) {
    // After batch 4 only batch 5 is accepted; a repeated or skipped number loses the copy.
    if (_lost || generation != _generation + 1 || !records.is_array()) {
        _lost = true;
        return false;
    }
    for (const JsonValue& record : records) {
        // Records before the failing one have already changed the text and are not undone, so the
        // copy is of no use until Reset.
        if (!ApplyRecord(record)) {
            _lost = true;
            return false;
        }
    }
    _generation = generation;
    return true;
}

bool PageText::ApplyRecord(const JsonValue& record) {
    constexpr size_t FIELDS = 5;
    const bool shaped = record.is_array() && (record.size() == FIELDS || record.size() == FIELDS + 1) &&
                        record[4].is_string() && (record.size() == FIELDS || record[FIELDS].is_boolean());
    if (!shaped) {
        return false;
    }
    for (size_t field = 0; field < 4; ++field) {
        // Checked as 64-bit numbers before they are read as int, so that a larger value is refused
        // instead of being cut to a wrong row or column.
        if (!record[field].is_number_integer() || record[field].get<int64_t>() < 0 ||
            record[field].get<int64_t>() > std::numeric_limits<int>::max()) {
            return false;
        }
    }
    const int fromRow = record[0].get<int>();
    const int toRow = record[2].get<int>();
    const qsizetype fromColumn = record[1].get<int>();
    const qsizetype toColumn = record[3].get<int>();
    const QString text = JsonRules::TextOf(record[4]);
    const bool goesOn = record.size() > FIELDS && record[FIELDS].get<bool>();
    // While a text is being gathered, every record must be its next piece; an ordinary edit is
    // refused by Continue.
    if (_gathered) {
        return Continue(fromRow, fromColumn, toRow, toColumn, text, goesOn);
    }
    const qsizetype fromRowStart = RowStart(fromRow);
    const qsizetype toRowStart = RowStart(toRow);
    if (fromRowStart < 0 || toRowStart < 0) {
        return false;
    }
    // A row ends where its separator starts: "\r\n" ends in the "\n" that is looked for.
    const qsizetype separatorStart = _separator.size() - 1;
    // With "\r\n", the row "ab\r\n" has its "\n" at index 3, and 3 - 1 gives length 2. A column
    // may equal the length, which is the place just before the line end.
    const auto rowLength = [this, separatorStart](qsizetype start) {
        const qsizetype end = _text.indexOf(u'\n', start);
        return (end < 0 ? _text.size() : end - separatorStart) - start;
    };
    if (fromColumn > rowLength(fromRowStart) || toColumn > rowLength(toRowStart)) {
        return false;
    }
    const qsizetype from = fromRowStart + fromColumn;
    const qsizetype to = toRowStart + toColumn;
    if (to < from) {
        return false;
    }
    if (goesOn) {
        // The copy stays unchanged for now, so these offsets hold until the last piece. The end
        // position starts at the record's start, as the page has already removed the replaced
        // range.
        _gathered = Gathered{.FromRow = fromRow,
                             .FromRowStart = fromRowStart,
                             .From = from,
                             .To = to,
                             .EndRow = fromRow,
                             .EndColumn = fromColumn};
        _gathered->Append(text);
        return true;
    }
    // In "ab\ncd" the record [0, 1, 1, 1, "X"] replaces offsets 1 to 4, which leaves "aXd".
    _text.replace(from, to - from, text);
    // The start of the first row stays where it was: the record changed only what follows it.
    _knownRow = fromRow;
    _knownStart = fromRowStart;
    return true;
}

bool PageText::Continue(int fromRow, qsizetype fromColumn, int toRow, qsizetype toColumn, const QString& piece,
                        bool goesOn) {
    Gathered& gathered = *_gathered;
    // A further piece is a pure insertion: its start and its end must both be the place where the
    // last piece ended.
    if (fromRow != gathered.EndRow || toRow != gathered.EndRow || fromColumn != gathered.EndColumn ||
        toColumn != gathered.EndColumn) {
        return false;
    }
    gathered.Append(piece);
    if (goesOn) {
        return true;
    }
    _text.replace(gathered.From, gathered.To - gathered.From, gathered.Text);
    _knownRow = gathered.FromRow;
    _knownStart = gathered.FromRowStart;
    _gathered.reset();
    return true;
}

void PageText::Gathered::Append(const QString& piece) {
    Text += piece;
    const qsizetype rowBreaks = piece.count(u'\n');
    if (rowBreaks == 0) {
        EndColumn += piece.size();
        return;
    }
    EndRow += int(rowBreaks);
    // Only what follows the last "\n" counts towards the column: "x\nyz" put at row 3, column 4
    // ends at row 4, column 2.
    EndColumn = piece.size() - piece.lastIndexOf(u'\n') - 1;
}

quint32 PageText::SumOf(const QString& text) {
    constexpr quint32 OFFSET = 2166136261U;
    constexpr quint32 PRIME = 16777619U;
    quint32 sum = OFFSET;
    for (const QChar unit : text) {
        // Unsigned arithmetic wraps at 32 bits, which the sum relies on. Each step takes a whole
        // UTF-16 unit, not a byte.
        sum = (sum ^ unit.unicode()) * PRIME;
    }
    return sum;
}

qsizetype PageText::RowStart(int row) {
    // The search only runs forward, so an earlier row starts again from the top.
    if (row < _knownRow) {
        _knownRow = 0;
        _knownStart = 0;
    }
    while (_knownRow < row) {
        const qsizetype end = _text.indexOf(u'\n', _knownStart);
        if (end < 0) {
            // The last row stays remembered with its right start, so a failed search does not
            // spoil later ones.
            return -1;
        }
        _knownStart = end + 1;
        ++_knownRow;
    }
    return _knownStart;
}

} // namespace Taleon
