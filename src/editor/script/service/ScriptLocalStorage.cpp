#include "editor/script/service/ScriptLocalStorage.h"

#include "core/util/JsonUtils.h"
#include "platform/device/Application.h"
#include "platform/storage/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Taleon::Editor {
namespace {

const QByteArray BYTE_ORDER_MARK = "\xEF\xBB\xBF";

} // namespace

QString ScriptLocalStorage::ResolveFilePath(int chapterId) const {
    const QString folder = Application::PersistentDataPath() + QDir::separator() + ROOT;
    QDir().mkpath(folder);
    // Unpublished chapters are their authors' alone, also on a shared machine.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder + QDir::separator() + QString::number(chapterId);
}

void ScriptLocalStorage::Save(int chapterId, const ScriptSnapshot& snapshot) const {
    Files::WritePrivate(ResolveFilePath(chapterId), BYTE_ORDER_MARK + JsonUtils::ToJson(snapshot).toUtf8());
}

Ref<ScriptSnapshot> ScriptLocalStorage::Load(int chapterId) const {
    const QString path = ResolveFilePath(chapterId);
    if (!QFile::exists(path)) {
        return nullptr;
    }
    QByteArray bytes = Files::ReadAll(path);
    if (bytes.startsWith(BYTE_ORDER_MARK)) {
        bytes.remove(0, BYTE_ORDER_MARK.size());
    }
    return JsonUtils::FromJson<Ref<ScriptSnapshot>>(QString::fromUtf8(bytes));
}

void ScriptLocalStorage::Delete(int chapterId) const {
    QFile::remove(ResolveFilePath(chapterId));
}

QDateTime ScriptLocalStorage::WrittenAt(int chapterId) const {
    const QFileInfo file(ResolveFilePath(chapterId));
    return file.exists() ? file.lastModified() : QDateTime();
}

} // namespace Taleon::Editor
