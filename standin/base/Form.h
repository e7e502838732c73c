#pragma once

#include "base/Record.h"

#include <string_view>

namespace Taleon::Standin {

/// The longest body that a path takes unless its route says otherwise: far more than any of their forms comes to.
constexpr std::size_t FORM_BYTES = std::size_t{1} << 20;

/// The longest form that carries a text of `bytes`, each byte of which its encoding may write as three.
constexpr std::size_t FormCarrying(std::size_t bytes) {
    return 3 * bytes + FORM_BYTES;
}

/// The fields of a form or query. A getter refuses the request as INVALID_REQUEST_PARAMS when its field is missing or
/// malformed.
class Form {
public:
    explicit Form(std::string_view encoded);

    /// All fields as an object of texts, in the order sent.
    const Json& Fields() const { return _fields; }

    bool Has(const std::string& name) const { return _fields.contains(name); }
    std::string Text(const std::string& name) const;
    std::string TextOrEmpty(const std::string& name) const;
    int Int(const std::string& name) const;
    int IntBetween(const std::string& name, int lowest, int highest) const;
    bool Bool(const std::string& name) const;

    /// As Bool, but false when the field is missing.
    bool Flag(const std::string& name) const { return Has(name) && Bool(name); }

    Json Object(const std::string& name) const { return Parsed(name, Json::value_t::object); }
    Json Array(const std::string& name) const { return Parsed(name, Json::value_t::array); }

    /// A JSON field converted to a record or container.
    template <class T>
    T As(const std::string& name) const {
        try {
            return (Record<T> ? Object(name) : Array(name)).template get<T>();
        } catch (const Json::exception&) {
            Refuse(name);
        }
    }

    [[noreturn]] static void Refuse(const std::string& name);

private:
    Json Parsed(const std::string& name, Json::value_t type) const;

    Json _fields = Json::object();
};

} // namespace Taleon::Standin
