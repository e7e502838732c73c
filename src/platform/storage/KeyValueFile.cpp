/*
 * Keeps one JSON object in memory, loads it when the data folder's path differs from the one last
 * loaded, and writes all of it at a change. Values does the loading and sets the path that Save
 * writes to, so Set and Clear go through it before they save. A file whose write was refused
 * stands in a shared list, which is gone through when DeviceDisk reports that writes succeed
 * again.
 */
#include "platform/storage/KeyValueFile.h"

#include "platform/device/Application.h"
#include "platform/storage/DeviceDisk.h"
#include "platform/storage/Files.h"

namespace Taleon {

namespace {

/// Those that hold a change the disk refused, to be written once it takes a write again.
/// Never destroyed: the files that live as long as the program leave it later.
std::vector<KeyValueFile*>& Unsaved() {
    static auto& files = *new std::vector<KeyValueFile*>;
    static const bool retries = [] {
        DeviceDisk::OnTakingAgain().Subscribe(nullptr, [] {
            // Goes over a copy, since a save that succeeds takes its file out of the list.
            for (KeyValueFile* file : std::vector(files)) {
                file->SaveIfUnsaved();
            }
        });
        return true;
    }();
    (void)retries;
    return files;
}

} // namespace

KeyValueFile::~KeyValueFile() {
    SetUnsaved(false);
}

void KeyValueFile::SetUnsaved(bool unsaved) {
    // Keeps a file from being listed twice, and spares one that was never refused from touching
    // the list in its destructor.
    if (std::exchange(_unsaved, unsaved) == unsaved) {
        return;
    }
    if (unsaved) {
        Unsaved().push_back(this);
    } else {
        std::erase(Unsaved(), this);
    }
}

void KeyValueFile::SaveIfUnsaved() {
    if (_unsaved) {
        Save();
    }
}

JsonValue& KeyValueFile::Values() {
    const QString path = Application::PersistentDataPath() + "/" + _fileName;
    if (path != _loadedPath) {
        // Noted before reading, so that a missing or damaged file is tried once and not at every
        // access.
        _loadedPath = path;
        // What another folder's file could not take stays with that folder.
        SetUnsaved(false);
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
    // Get has also loaded the current folder's values, so `_values` can be used directly below. An
    // equal value still goes on to Save while an earlier change is unwritten.
    if (Get(key) == value && !_unsaved) {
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
        // Must come before Took: its event saves whatever is still listed, and this file would be
        // written a second time.
        SetUnsaved(false);
        DeviceDisk::Took();
    } catch (const IOException& failure) {
        SetUnsaved(true);
        DeviceDisk::Refused(failure);
    }
}

} // namespace Taleon
