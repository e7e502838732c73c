#include "platform/vendors/VendorScript.h"

#include "platform/base/Exception.h"
#include "platform/device/Application.h"

namespace Taleon {

namespace {

QString Path() {
    return Application::PersistentDataPath() + '/' + VendorScript::FILE_NAME;
}

QJsonObject Read() {
    QFile file(Path());
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace

QString VendorScript::Get(const QString& key) {
    return Read().value(key).toString();
}

void VendorScript::Set(const QString& key, const QString& value) {
    QJsonObject script = Read();
    script[key] = value;
    QSaveFile file(Path());
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(script).toJson()) < 0 || !file.commit()) {
        throw IOException("Cannot write " + Path());
    }
}

} // namespace Taleon
