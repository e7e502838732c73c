#pragma once

#include "platform/base/Exception.h"
#include <compare>
#include <optional>

namespace Taleon {

/// An exact decimal number that keeps its scale: "4.50" stays "4.50".
class Decimal {
public:
    constexpr Decimal(qint64 units = 0, int scale = 0) : _units(units), _scale(scale) {}

    static std::optional<Decimal> TryParse(const QString& text);
    /// At 7 and at 15 significant digits: 4.99f is 4.99.
    static Decimal FromFloat(float value);
    static Decimal FromDouble(double value);

    qint64 Units() const { return _units; }
    int Scale() const { return _scale; }
    double ToDouble() const;
    QString ToString() const;

    bool operator==(const Decimal& other) const { return ToDouble() == other.ToDouble(); }
    std::partial_ordering operator<=>(const Decimal& other) const { return ToDouble() <=> other.ToDouble(); }

private:
    qint64 _units;
    int _scale;
};

/// The one home of number texts. They never depend on the device's locale.
namespace Numbers {

/// "True" or "False".
QString ToText(bool value);
/// At 7 significant digits.
QString ToText(float value);
/// At 15 significant digits.
QString ToText(double value);

template <std::integral T>
QString ToText(T value) {
    return QString::number(value);
}

/// These allow blanks around the number.
std::optional<bool> TryParseBool(const QString& text);
std::optional<int> TryParseInt(const QString& text);
std::optional<qint64> TryParseLong(const QString& text);
std::optional<float> TryParseFloat(const QString& text);
std::optional<double> TryParseDouble(const QString& text);

/// These throw FormatException.
bool ParseBool(const QString& text);
int ParseInt(const QString& text);
qint64 ParseLong(const QString& text);
float ParseFloat(const QString& text);
double ParseDouble(const QString& text);

/// Halves go to the even neighbour.
double Round(double value, int digits = 0);
int RoundToInt(double value);
/// Toward zero. A value out of range, or no number, gives the smallest integer instead of undefined behaviour.
int TruncateToInt(double value);

/// 32-bit arithmetic that wraps around.
constexpr int WrappingAdd(int a, int b) {
    return int(unsigned(a) + unsigned(b));
}
constexpr int WrappingSubtract(int a, int b) {
    return int(unsigned(a) - unsigned(b));
}
constexpr int WrappingMultiply(int a, int b) {
    return int(unsigned(a) * unsigned(b));
}

} // namespace Numbers

} // namespace Taleon
