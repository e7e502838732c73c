#pragma once

#include "platform/json/Json.h"

namespace Taleon {

/// The answer to a request whose result may not be ready yet.
struct PendingResponse {
    static constexpr auto TIMEOUT_MESSAGE = "Repeatble request reached timeout";

    JsonValue Data;
    /// Seconds to wait before asking again; below 1, `Data` is final.
    int DelayTime = 0;

    static constexpr auto FIELDS = Fields(FIELD(Data), FIELD(DelayTime));

    /// A type test, not a conversion: a number is never a boolean. No data gives `T()`.
    template <class T>
    std::optional<T> DataAs() const {
        if (Data.is_null() || Holds<T>()) {
            return JsonRules::FromValue<T>(Data);
        }
        return std::nullopt;
    }

    QString CastFailure(const QString& typeName) const;

private:
    template <class T>
    bool Holds() const {
        if constexpr (std::same_as<T, bool>) {
            return Data.is_boolean();
        } else if constexpr (std::same_as<T, qint64>) {
            return Data.is_number_integer();
        } else if constexpr (std::same_as<T, double>) {
            return Data.is_number_float();
        } else if constexpr (std::same_as<T, QString>) {
            return Data.is_string();
        } else {
            return std::same_as<T, JsonValue>;
        }
    }
};

} // namespace Taleon
