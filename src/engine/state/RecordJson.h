#pragma once

#include "platform/json/Json.h"

namespace Taleon {

/// The record by its FIELDS, with null texts left out. Saved states and characters tell "never set" from "" that way.
template <Record T>
JsonValue WithoutNullTexts(const T& record) {
    JsonValue json = JsonRules::FieldsToValue(record);
    ForEachField(record, [&json]<class Member>(const auto& field, const Member& member) {
        if constexpr (std::same_as<Member, QString>) {
            if (member.isNull()) {
                json.erase(JsonRules::CamelCase(field.Name).toStdString());
            }
        }
    });
    return json;
}

} // namespace Taleon
