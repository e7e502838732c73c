#include "platform/storage/KeyValueFile.h"

#include "platform/device/Application.h"
#include "platform/storage/Files.h"

namespace Taleon {

JsonValue& KeyValueFile::Values() {
    const QString path = Application::PersistentDataPath() + "/" + _fileName;
    if (path != _loadedPath) {
        _loadedPath = path;
        try {
            _values = JsonRules::Parse(Files::ReadAll(path));
        } catch (const Exception&) {
            _values = nullptr;
        }
    }
    if (!_values.is_object()) {
        _values = JsonValue::object();
    }
    return _values;
}

std::optional<QString> KeyValueFile::Get(const QString& key) {
    const auto found = Values().find(key.toStdString());
    if (found == _values.end() || !found->is_string()) {
        return std::nullopt;
    }
    return JsonRules::FromValue<QString>(*found);
}

void KeyValueFile::Set(const QString& key, const std::optional<QString>& value) {
    if (Get(key) == value) {
        return;
    }
    if (value) {
        _values[key.toStdString()] = value->toStdString();
    } else {
        _values.erase(key.toStdString());
    }
    Save();
}

void KeyValueFile::Clear() {
    Values().clear();
    Save();
}

void KeyValueFile::Save() {
    try {
        Files::WritePrivate(_loadedPath, JsonRules::Dump(_values).toUtf8());
    } catch (const IOException& failure) {
        qWarning().noquote() << failure.Message();
    }
}

} // namespace Taleon
