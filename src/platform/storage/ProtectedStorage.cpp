/*
 * Keeps secrets in memory as one JSON object per data folder and writes that object whole to the
 * key store. What the store does not take goes into the fallback file, key by key, and Get looks
 * there first. A later Set that the store takes removes the file's copy.
 */
#include "platform/storage/ProtectedStorage.h"

#include "platform/device/Application.h"
#include "platform/storage/KeyValueFile.h"
#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace Taleon {

namespace ProtectedStorage {
namespace {

constexpr auto SERVICE = "Taleon";

KeyValueFile fallbackFile("credentials.json");

/// All of a data folder's secrets are one entry of the key store, so that they can be dropped together.
struct KeyStoreEntry {
    // The data folder's path, which is also the entry's name in the key store.
    QString Name;
    bool Available = false;
    JsonValue Values;
};

// Waits for the job in a nested event loop, so timers and other events still run meanwhile, but
// taps and keys are held back. The job lives on the caller's stack and is read after it finishes,
// hence no automatic deletion.
QKeychain::Error RunJob(QKeychain::Job& job, const QString& entryName) {
    QEventLoop loop;
    job.setAutoDelete(false);
    job.setKey(entryName);
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error();
}

KeyStoreEntry ReadEntry(const QString& name) {
    KeyStoreEntry entry{name, false, JsonValue::object()};
    if (!Application::Options().UseKeyStore) {
        return entry;
    }
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        QKeychain::ReadPasswordJob job(SERVICE);
        const QKeychain::Error error = RunJob(job, name);
        // A store without this entry has answered too, and can be written to.
        entry.Available = error == QKeychain::NoError || error == QKeychain::EntryNotFound;
        // With exceptions turned off, damaged text parses to a discarded value, which is no
        // object, and the entry stays empty.
        if (auto stored = JsonValue::parse(job.textData().toStdString(), nullptr, false); stored.is_object()) {
            entry.Values = std::move(stored);
        }
    }
    if (!entry.Available) {
        qWarning("No key store answers: credentials are kept in a file that only this user can read");
    }
    return entry;
}

KeyStoreEntry& Entry() {
    static KeyStoreEntry entry;
    // Another data folder has other secrets, so a changed path replaces the cached entry.
    if (entry.Name != Application::PersistentDataPath()) {
        entry = ReadEntry(Application::PersistentDataPath());
    }
    return entry;
}

// False tells Set to keep the secret in the file. A failed write leaves `Available` as it is, so
// the next change tries the store again.
bool WriteEntry() {
    if (!Entry().Available) {
        return false;
    }
    QKeychain::WritePasswordJob job(SERVICE);
    job.setTextData(JsonRules::Dump(Entry().Values));
    return RunJob(job, Entry().Name) == QKeychain::NoError;
}

} // namespace

std::optional<QString> Get(const QString& key) {
    // The file holds only what the key store did not take, so it is the newer of the two.
    const auto inFile = fallbackFile.Get(key);
    return inFile ? inFile
                  : JsonRules::FromValue<std::optional<QString>>(Entry().Values.value(key.toStdString(), JsonValue()));
}

void Set(const QString& key, const QString& value) {
    Entry().Values[key.toStdString()] = value.toStdString();
    // If the store refuses "b", the file holds "b". When it then takes "c", the file's copy has to
    // go, or Get would go on answering "b".
    fallbackFile.Set(key, WriteEntry() ? std::nullopt : std::optional(value));
}

void Delete(const QString& key) {
    Entry().Values.erase(key.toStdString());
    WriteEntry();
    fallbackFile.Set(key, std::nullopt);
}

void DeleteAll() {
    Entry().Values.clear();
    WriteEntry();
    fallbackFile.Clear();
}

} // namespace ProtectedStorage

} // namespace Taleon
