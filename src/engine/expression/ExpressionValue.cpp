/*
 * Converts script values between the three kinds and reads them from saved JSON. AsString and
 * AsInt have to agree on TRUE_TEXT, because a boolean saved as text is recognised as 1 by that
 * exact spelling.
 */
#include "engine/expression/ExpressionValue.h"

#include "platform/base/Exception.h"

namespace Taleon {
namespace {

const QString TRUE_TEXT = QStringLiteral("True");
const QString FALSE_TEXT = QStringLiteral("False");
const QStringList TRUE_CONSTANTS = {"1", "yes", "true", "да"};

} // namespace

ExpressionValue ExpressionValue::NewValue(const nlohmann::ordered_json& value) {
    if (value.is_number_integer()) {
        // Unsigned numbers are tested as such: 18446744073709551615 read as signed would be -1 and
        // seem to fit.
        const bool fits = value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                                     : std::in_range<int>(value.get<std::int64_t>());
        if (!fits) {
            throw OverflowException("script value does not fit 32 bits: " + QString::fromStdString(value.dump()));
        }
        return NewInt(value.get<int>());
    }
    if (value.is_boolean()) {
        return NewBoolean(value.get<bool>());
    }
    return value.is_string() ? NewString(QString::fromStdString(value.get<std::string>())) : ExpressionValue();
}

QString ExpressionValue::AsString() const {
    if (const auto* text = std::get_if<QString>(&_value)) {
        return *text;
    }
    if (const int* number = std::get_if<int>(&_value)) {
        return QString::number(*number);
    }
    return std::get<bool>(_value) ? TRUE_TEXT : FALSE_TEXT;
}

int ExpressionValue::AsInt() const {
    if (const auto* text = std::get_if<QString>(&_value)) {
        // Booleans are saved as text, and `$flag == true` has to hold after a resume as well.
        return *text == TRUE_TEXT ? 1 : text->toInt();
    }
    // Texts have returned above, so a value that is no int is a bool here.
    const int* number = std::get_if<int>(&_value);
    return number ? *number : static_cast<int>(std::get<bool>(_value));
}

bool ExpressionValue::AsBoolean() const {
    const auto* text = std::get_if<QString>(&_value);
    // A text is true only if the list has it, after trimming and in any case: " Yes " is true, but
    // the text "2" is false although the number 2 is true.
    return text ? TRUE_CONSTANTS.contains(text->trimmed().toLower()) : AsInt() != 0;
}

} // namespace Taleon
