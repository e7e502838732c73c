#pragma once

#include "core/repository/IModelRepository.h"
#include "platform/json/Json.h"

namespace Taleon {

/// Where a repository keeps its texts. Models that hold a password or a token go to `PROTECTED`.
enum class PrefsStore { SETTINGS, PROTECTED };

/// One model as JSON under one key. Unlike on the wire, a record's own members keep their declared names and nulls.
namespace StoredModel {

std::optional<QString> ReadText(PrefsStore store, const QString& key);
void WriteText(PrefsStore store, const QString& key, const QString& text);
void Delete(PrefsStore store, const QString& key);

/// Null for a missing or empty text; throws `JsonException` for a damaged one.
template <class T>
Ref<T> Read(PrefsStore store, const QString& key) {
    const QString text = ReadText(store, key).value_or("");
    return text.isEmpty() ? nullptr : JsonRules::FromText<Ref<T>>(text);
}

template <class T>
void Write(PrefsStore store, const QString& key, const Ref<T>& model) {
    JsonValue json = JsonRules::ToValue(model);
    if constexpr (Record<T>) {
        if (model) {
            json.clear();
            ForEachField(*model,
                         [&](const auto& field, const auto& member) { json[field.Name] = JsonRules::ToValue(member); });
        }
    }
    WriteText(store, key, JsonRules::Dump(json));
}

} // namespace StoredModel

/// Models in the stored settings, each under its id.
template <class T>
class LocalPrefsRepository : public IModelRepository<T> {
public:
    Ref<T> Get(const QString& id) const override { return StoredModel::Read<T>(STORE, id); }
    bool Exists(const QString& id) const override { return StoredModel::ReadText(STORE, id).has_value(); }
    void Set(const QString& id, Ref<T> model) override { StoredModel::Write(STORE, id, model); }
    void Delete(const QString& id) override { StoredModel::Delete(STORE, id); }

private:
    static constexpr PrefsStore STORE = PrefsStore::SETTINGS;
};

/// One stored model, cached after the first read.
template <class T>
class LocalPrefsSingleRepository : public ISingleModelRepository<T> {
public:
    explicit LocalPrefsSingleRepository(QString key, PrefsStore store = PrefsStore::SETTINGS)
        : _key(std::move(key)), _store(store) {}

    Ref<T> Get() const override {
        if (!_cache) {
            _cache = StoredModel::Read<T>(_store, _key);
        }
        return _cache;
    }

    Ref<T> Require() const override {
        return Preconditions::CheckNotNull(Get(), "Object not found. Type=" + ShortTypeName<T>());
    }

    void Set(Ref<T> model) override {
        _cache = std::move(model);
        StoredModel::Write(_store, _key, _cache);
    }

    void Delete() override {
        _cache = nullptr;
        StoredModel::Delete(_store, _key);
    }

private:
    QString _key;
    PrefsStore _store;
    mutable Ref<T> _cache;
};

} // namespace Taleon
