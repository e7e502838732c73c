/*
 * Converts between numbers and text, and rounds. The TryParse functions hold the parsing and
 * answer bad input with an empty optional; the Parse functions call them and turn that into a
 * FormatException through Require. Decimal builds on them: it reads its digits as one 64-bit
 * integer beside a scale, and takes floating-point values by way of their rounded text.
 */
#include "platform/base/Numbers.h"

namespace Taleon {

namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;

QString SignificantText(double value, int digits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Catches negative zero too, which would otherwise keep its sign.
    return value == 0 ? "0" : QString::number(value, 'G', digits);
}

// Rounding through text drops the binary noise: 4.99f arrives as 4.98999977, becomes "4.99" at 7
// digits, then units 499 and scale 2. The second text uses 'f' because TryParse takes no exponent;
// 1e20 comes out as plain digits, exceeds 64 bits and throws.
Decimal SignificantDecimal(double value, int digits) {
    const double rounded = SignificantText(value, digits).toDouble();
    const auto decimal = Decimal::TryParse(QString::number(rounded, 'f', QLocale::FloatingPointShortest));
    if (!decimal) {
        throw OverflowException("Value was either too large or too small for a Decimal.");
    }
    return *decimal;
}

template <class T>
std::optional<T> When(bool ok, T value) {
    return ok ? std::optional(value) : std::nullopt;
}

template <class T>
T Require(const std::optional<T>& value) {
    if (!value) {
        throw FormatException("Input string was not in a correct format.");
    }
    return *value;
}

} // namespace

// Removes the point and keeps its place as the scale: "4.50" gives units 450 and scale 2. Only the
// first point goes, so "1.2.3" fails as an integer, as does text without digits.
std::optional<Decimal> Decimal::TryParse(const QString& text) {
    QString digits = text.trimmed();
    const qsizetype point = digits.indexOf('.');
    const int scale = point < 0 ? 0 : int(digits.size() - point - 1);
    if (point >= 0) {
        digits.remove(point, 1);
    }
    const auto units = Numbers::TryParseLong(digits);
    return When(units.has_value(), Decimal(units.value_or(0), scale));
}

Decimal Decimal::FromFloat(float value) {
    return SignificantDecimal(value, FLOAT_DIGITS);
}

Decimal Decimal::FromDouble(double value) {
    return SignificantDecimal(value, DOUBLE_DIGITS);
}

double Decimal::ToDouble() const {
    return double(_units) / std::pow(10.0, _scale);
}

QString Decimal::ToString() const {
    // The sign comes off first so that the padding counts digits alone: units -5 at scale 2 go
    // "5", "005", "0.05", "-0.05".
    QString digits = QString::number(_units).remove('-').rightJustified(_scale + 1, '0');
    if (_scale > 0) {
        digits.insert(digits.size() - _scale, '.');
    }
    return _units < 0 ? "-" + digits : digits;
}

QString Numbers::ToText(bool value) {
    return value ? "True" : "False";
}

QString Numbers::ToText(float value) {
    return SignificantText(value, FLOAT_DIGITS);
}

QString Numbers::ToText(double value) {
    return SignificantText(value, DOUBLE_DIGITS);
}

std::optional<bool> Numbers::TryParseBool(const QString& text) {
    const QString word = text.trimmed().toLower();
    return When(word == "true" || word == "false", word == "true");
}

std::optional<int> Numbers::TryParseInt(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return When(ok, value);
}

std::optional<qint64> Numbers::TryParseLong(const QString& text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return When(ok, value);
}

std::optional<float> Numbers::TryParseFloat(const QString& text) {
    bool ok = false;
    const float value = text.toFloat(&ok);
    return When(ok, value);
}

std::optional<double> Numbers::TryParseDouble(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return When(ok, value);
}

bool Numbers::ParseBool(const QString& text) {
    return Require(TryParseBool(text));
}

int Numbers::ParseInt(const QString& text) {
    return Require(TryParseInt(text));
}

qint64 Numbers::ParseLong(const QString& text) {
    return Require(TryParseLong(text));
}

float Numbers::ParseFloat(const QString& text) {
    return Require(TryParseFloat(text));
}

double Numbers::ParseDouble(const QString& text) {
    return Require(TryParseDouble(text));
}

double Numbers::Round(double value, int digits) {
    const double factor = std::pow(10.0, digits);
    // Follows the current rounding mode, by default half to even: 2.5 gives 2, 3.5 gives 4.
    return std::nearbyint(value * factor) / factor;
}

int Numbers::RoundToInt(double value) {
    return TruncateToInt(Round(value));
}

int Numbers::TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN fails both comparisons. The bounds lie one beyond the limits because truncation brings
    // 2147483647.9 back into range.
    return value > Limits::min() - 1.0 && value < Limits::max() + 1.0 ? int(value) : Limits::min();
}

} // namespace Taleon
