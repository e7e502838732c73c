#include "core/util/ColorUtils.h"

namespace Taleon::ColorUtils {

QColor FromHex(const QString& text) {
    static const QRegularExpression DIGITS(R"(^#(?:[[:xdigit:]]{3,4}|[[:xdigit:]]{6}|[[:xdigit:]]{8})\z)");
    if (!text.startsWith(u'#')) {
        return QColor::isValidColorName(text) ? QColor::fromString(text) : QColor(0, 0, 0, 0);
    }
    if (!text.contains(DIGITS)) {
        return {0, 0, 0, 0};
    }

    const int width = text.size() > 5 ? 2 : 1;
    const auto component = [&](int index) {
        const QString digits = text.mid(1 + index * width, width);
        return digits.isEmpty() ? 255 : digits.repeated(2 / width).toInt(nullptr, 16);
    };
    return {component(0), component(1), component(2), component(3)};
}

QColor FromCustomColor(const CustomColor& color) {
    return {color.R & 0xFF, color.G & 0xFF, color.B & 0xFF};
}

} // namespace Taleon::ColorUtils
