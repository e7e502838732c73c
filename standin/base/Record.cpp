#include "base/Record.h"

#include <unordered_map>
#include <vector>

namespace Taleon::Standin {
namespace {

/// Builds the value of a JSON text as it is read. An object's repeated key is found through a table of its keys, not
/// by a search of the keys so far, so that reading an object of n keys takes time in proportion to n; as ever, a
/// repeated key's later value replaces the earlier one in its place.
class JsonBuilder {
public:
    explicit JsonBuilder(int maxDepth) : _maxDepth(maxDepth) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        if (TooDeep()) {
            return false;
        }
        Level& level = _open.back();
        auto& entries = static_cast<Entries&>(level.Value->get_ref<Json::object_t&>());
        if (const std::optional<std::size_t> position = level.Find(name, entries)) {
            _slot = &entries[*position].second;
            *_slot = nullptr;
        } else {
            level.Add(name, entries.size());
            _slot = &entries.emplace_back(std::move(name), nullptr).second;
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    Json Result() && { return std::move(_root); }

private:
    using Entries = Json::object_t::Container;

    /// An open object or array. Small objects are searched, larger ones keep a table of their keys' positions.
    struct Level {
        static constexpr std::size_t SEARCHED_KEYS = 8;

        Json* Value = nullptr;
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

        void Add(const std::string& name, std::size_t position) {
            if (position < SEARCHED_KEYS) {
                return;
            }
            if (Positions.empty()) {
                const auto& entries = static_cast<const Entries&>(Value->get_ref<const Json::object_t&>());
                for (std::size_t i = 0; i < entries.size(); ++i) {
                    Positions.emplace(entries[i].first, i);
                }
            }
            Positions.emplace(name, position);
        }
    };

    /// As the library's own reader counts it: the containers open around a value.
    bool TooDeep() const { return _open.size() > static_cast<std::size_t>(_maxDepth); }

    Json* Place(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Json& container = *_open.back().Value;
        if (container.is_array()) {
            auto& elements = container.get_ref<Json::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        *_slot = std::move(value);
        return _slot;
    }

    bool Put(Json value) {
        if (TooDeep()) {
            return false;
        }
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (TooDeep()) {
            return false;
        }
        _open.push_back({.Value = Place(std::move(container))});
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    int _maxDepth;
    Json _root;
    std::vector<Level> _open;
    Json* _slot = nullptr;
};

} // namespace

Json ParseWithin(std::string_view text, JsonLimits limits) {
    if (text.size() > limits.Bytes) {
        return Json(Json::value_t::discarded);
    }
    JsonBuilder builder(limits.Depth);
    if (!Json::sax_parse(text, &builder)) {
        return Json(Json::value_t::discarded);
    }
    return std::move(builder).Result();
}

} // namespace Taleon::Standin
