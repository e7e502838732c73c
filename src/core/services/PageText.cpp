#include "core/services/PageText.h"

namespace Taleon {

void PageText::Reset(QString text, int generation) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    _text = std::move(text);
    _generation = generation;
    _lost = false;
    _knownRow = 0;
    _knownStart = 0;
}

bool PageText::Apply(int generation, const JsonValue& records) {
    if (_lost || generation != _generation + 1 || !records.is_array()) {
        _lost = true;
        return false;
    }
    for (const JsonValue& record : records) {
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
    if (!record.is_array() || record.size() != FIELDS || !record[4].is_string()) {
        return false;
    }
    for (size_t field = 0; field < 4; ++field) {
        if (!record[field].is_number_integer() || record[field].get<int64_t>() < 0 ||
            record[field].get<int64_t>() > std::numeric_limits<int>::max()) {
            return false;
        }
    }
    const int fromRow = record[0].get<int>();
    const int toRow = record[2].get<int>();
    const qsizetype fromRowStart = RowStart(fromRow);
    const qsizetype toRowStart = RowStart(toRow);
    if (fromRowStart < 0 || toRowStart < 0) {
        return false;
    }
    const auto rowLength = [this](qsizetype start) {
        const qsizetype end = _text.indexOf(u'\n', start);
        return (end < 0 ? _text.size() : end) - start;
    };
    const qsizetype fromColumn = record[1].get<int>();
    const qsizetype toColumn = record[3].get<int>();
    if (fromColumn > rowLength(fromRowStart) || toColumn > rowLength(toRowStart)) {
        return false;
    }
    const qsizetype from = fromRowStart + fromColumn;
    const qsizetype to = toRowStart + toColumn;
    if (to < from) {
        return false;
    }
    _text.replace(from, to - from, QString::fromStdString(record[4].get<std::string>()));
    // The start of the first row stays where it was: the record changed only what follows it.
    _knownRow = fromRow;
    _knownStart = fromRowStart;
    return true;
}

qsizetype PageText::RowStart(int row) {
    if (row < _knownRow) {
        _knownRow = 0;
        _knownStart = 0;
    }
    while (_knownRow < row) {
        const qsizetype end = _text.indexOf(u'\n', _knownStart);
        if (end < 0) {
            return -1;
        }
        _knownStart = end + 1;
        ++_knownRow;
    }
    return _knownStart;
}

} // namespace Taleon
