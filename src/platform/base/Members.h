#pragma once

#include <tuple>

namespace Taleon {

/// One entry of a record's FIELDS table: the member's name and how to reach it.
template <class Access>
struct Field {
    const char* Name;
    /// True when Name is the wire name as it stands, false when naming rules apply to it.
    bool Verbatim;
    Access Of;
};

#define FIELD(Member) std::tuple(::Taleon::Field{#Member, false, [](auto& record) -> auto& { return record.Member; }})
#define FIELD_AS(Member, wireName)                                                                                     \
    std::tuple(::Taleon::Field{wireName, true, [](auto& record) -> auto& { return record.Member; }})

/// `static constexpr auto FIELDS = Fields(FIELD(Keys), FIELD_AS(OfferId, "offer_id"), Base::FIELDS);`
template <class... Entries>
constexpr auto Fields(Entries... entries) {
    return std::tuple_cat(entries...);
}

template <class T>
concept Record = requires { T::FIELDS; };

/// Calls `visit(field, member)` for each member of the record, in the table's order.
template <class T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    std::apply([&](const auto&... field) { (visit(field, field.Of(record)), ...); }, std::remove_const_t<T>::FIELDS);
}

} // namespace Taleon
