#include "editor/script/service/ScriptLocalStorage.h"

#include "core/util/JsonUtils.h"
#include "platform/async/Background.h"
#include "platform/device/Application.h"
#include "platform/storage/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <mutex>

namespace Taleon::Editor {
namespace {

const QByteArray BYTE_ORDER_MARK = "\xEF\xBB\xBF";

QByteArray DraftBytes(const ScriptSnapshot& snapshot) {
    return BYTE_ORDER_MARK + JsonUtils::ToJson(snapshot).toUtf8();
}

} // namespace

/// Numbers each write and deletion as it is asked for, on the main thread; one whose chapter's file has already seen
/// a later number is skipped, so that a slow write cannot land over a newer text or bring back a deleted draft.
struct ScriptLocalStorage::Order {
    qint64 Asked = 0;
    std::mutex Lock;
    std::map<int, qint64> Done;

    /// Runs `change` under the lock unless a later one of the chapter came first.
    template <class Change>
    void Apply(int chapterId, qint64 number, const Change& change) {
        const std::scoped_lock locked(Lock);
        qint64& done = Done[chapterId];
        if (done > number) {
            return;
        }
        change();
        done = number;
    }
};

ScriptLocalStorage::ScriptLocalStorage() : _order(std::make_shared<Order>()) {}

QString ScriptLocalStorage::ResolveFilePath(int chapterId) const {
    const QString folder = Application::PersistentDataPath() + QDir::separator() + ROOT;
    QDir().mkpath(folder);
    // Unpublished chapters are their authors' alone, also on a shared machine.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder + QDir::separator() + QString::number(chapterId);
}

void ScriptLocalStorage::Save(int chapterId, const ScriptSnapshot& snapshot) const {
    const qint64 number = ++_order->Asked;
    const QString path = ResolveFilePath(chapterId);
    const QByteArray bytes = DraftBytes(snapshot);
    _order->Apply(chapterId, number, [&] { Files::WritePrivate(path, bytes); });
}

Task<> ScriptLocalStorage::SaveInBackground(int chapterId, ScriptSnapshot snapshot) const {
    const qint64 number = ++_order->Asked;
    const QString path = ResolveFilePath(chapterId);
    // The texts are shared, not copied: the main thread replaces a snapshot's text, never changes it in place.
    return Background::Run([order = _order, chapterId, number, path, snapshot = std::move(snapshot)] {
        const QByteArray bytes = DraftBytes(snapshot);
        order->Apply(chapterId, number, [&] { Files::WritePrivate(path, bytes); });
    });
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
    const qint64 number = ++_order->Asked;
    const QString path = ResolveFilePath(chapterId);
    _order->Apply(chapterId, number, [&] { QFile::remove(path); });
}

QDateTime ScriptLocalStorage::WrittenAt(int chapterId) const {
    const QFileInfo file(ResolveFilePath(chapterId));
    return file.exists() ? file.lastModified() : QDateTime();
}

} // namespace Taleon::Editor
