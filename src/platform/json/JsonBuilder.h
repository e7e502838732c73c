#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Taleon {

/// Builds an ordered JSON value as `sax_parse` reads it, for the game, the editor and the stand-in alike. An object's
/// repeated key is found through a table of its keys, not by a search of the keys so far, so that reading an object of
/// n keys takes time in proportion to n; as ever, a repeated key's later value replaces the earlier one in its place.
/// Nesting deeper than the given depth stops the reading, since copying and writing a value recurse.
class JsonBuilder {
public:
    using Value = nlohmann::ordered_json;

    explicit JsonBuilder(std::size_t maxDepth) : _maxDepth(maxDepth) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Value::number_integer_t value) { return Put(value); }
    bool number_unsigned(Value::number_unsigned_t value) { return Put(value); }
    bool number_float(Value::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Value::binary_t& value) { return Put(Value::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(Value::object()); }
    bool start_array(std::size_t) { return Open(Value::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        if (TooDeep()) {
            return false;
        }
        Level& level = _open.back();
        auto& entries = static_cast<Entries&>(level.Object->get_ref<Value::object_t&>());
        if (const std::optional<std::size_t> position = level.Find(name, entries)) {
            _slot = &entries[*position].second;
            *_slot = nullptr;
        } else {
            level.Add(name, entries);
            _slot = &entries.emplace_back(std::move(name), nullptr).second;
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        // What follows "last read" quotes the input, which may hold a secret.
        const std::string what = error.what();
        _failure = what.substr(0, what.find("; last read"));
        return false;
    }

    /// Why the reading stopped; empty while it has not.
    const std::string& Failure() const { return _failure; }
    Value Result() && { return std::move(_root); }

private:
    using Entries = Value::object_t::Container;

    /// An open object or array. Small objects are searched, larger ones keep a table of their keys' positions.
    struct Level {
        static constexpr std::size_t SEARCHED_KEYS = 8;

        Value* Object = nullptr;
        std::unordered_map<std::string, std::size_t> Positions;

        std::optional<std::size_t> Find(const std::string& name, const Entries& entries) const {
            if (entries.size() <= SEARCHED_KEYS) {
                for (std::size_t i = 0; i < entries.size(); ++i) {
                    if (entries[i].first == name) {
                        return i;
                    }
                }
                return std::nullopt;
            }
            const auto found = Positions.find(name);
            return found == Positions.end() ? std::nullopt : std::optional(found->second);
        }

        /// Before the entry is appended.
        void Add(const std::string& name, const Entries& entries) {
            if (entries.size() < SEARCHED_KEYS) {
                return;
            }
            if (Positions.empty()) {
                for (std::size_t i = 0; i < entries.size(); ++i) {
                    Positions.emplace(entries[i].first, i);
                }
            }
            Positions.emplace(name, entries.size());
        }
    };

    /// As the library's own reader counts depth: the containers open around a value.
    bool TooDeep() {
        if (_open.size() <= _maxDepth) {
            return false;
        }
        _failure = "The JSON is nested too deeply";
        return true;
    }

    Value* Place(Value value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Value& container = *_open.back().Object;
        if (container.is_array()) {
            auto& elements = container.get_ref<Value::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        *_slot = std::move(value);
        return _slot;
    }

    bool Put(Value value) {
        if (TooDeep()) {
            return false;
        }
        Place(std::move(value));
        return true;
    }

    bool Open(Value container) {
        if (TooDeep()) {
            return false;
        }
        _open.push_back({.Object = Place(std::move(container))});
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    std::size_t _maxDepth;
    Value _root;
    std::vector<Level> _open;
    Value* _slot = nullptr;
    std::string _failure;
};

} // namespace Taleon
