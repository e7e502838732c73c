#include "editor/script/service/ScriptLocalStorage.h"

#include "core/logging/LoggerFactory.h"
#include "core/util/JsonUtils.h"
#include "core/util/StringExtensions.h"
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

const auto LOG = LoggerFactory::GetLogger("ScriptLocalStorage");
constexpr auto DAMAGED_SUFFIX = ".damaged";

/// The line of the chapter's text that a byte of its draft stands on: the line ends before it in the JSON text
/// member, from 1; 1 for a byte outside it.
int LineInText(const QByteArray& json, qsizetype byte) {
    static const QByteArray TEXT_MEMBER = R"("text":")";
    const qsizetype start = json.lastIndexOf(TEXT_MEMBER, byte);
    int line = 1;
    for (qsizetype at = start < 0 ? byte : start + TEXT_MEMBER.size(); at < byte; ++at) {
        if (json[at] == '"') {
            return 1;
        }
        if (json[at] == '\\') {
            line += at + 1 < byte && json[at + 1] == 'n' ? 1 : 0;
            ++at;
        }
    }
    return line;
}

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

Ref<ScriptSnapshot> ScriptLocalStorage::Load(int chapterId, std::optional<DamagedDraft>* damaged) const {
    const QString path = ResolveFilePath(chapterId);
    if (!QFile::exists(path)) {
        return nullptr;
    }
    QByteArray bytes = Files::ReadAll(path);
    if (bytes.startsWith(BYTE_ORDER_MARK)) {
        bytes.remove(0, BYTE_ORDER_MARK.size());
    }
    if (const auto fault = StringExtenstions::FindUtf8Fault(bytes)) {
        // The next draft replaces the file: the bytes as they were are kept beside it, for the author to look into.
        const QString kept = path + DAMAGED_SUFFIX;
        Files::WritePrivate(kept, Files::ReadAll(path));
        const DamagedDraft damage{.Line = LineInText(bytes, fault->Offset), .Byte = fault->ByteText(), .KeptAs = kept};
        LOG->Warn(QString("the draft of chapter %1 is not UTF-8: line %2 of its text holds the byte %3; kept as %4")
                      .arg(chapterId)
                      .arg(damage.Line)
                      .arg(damage.Byte, kept));
        if (damaged) {
            *damaged = damage;
        }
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
