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
constexpr auto BEFORE_IMPORTS_SUFFIX = ".beforeImports";
constexpr auto IMPORTED_SUFFIX = ".imported";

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

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    return digit >= 'A' && digit <= 'F' ? digit - 'A' + 10 : -1;
}

/// The unit of a "\uXXXX" escape that starts at `at`, or none.
std::optional<char16_t> EscapedUnit(const QByteArray& json, qsizetype at) {
    if (at + 6 > json.size() || json[at] != '\\' || json[at + 1] != 'u') {
        return std::nullopt;
    }
    int unit = 0;
    for (qsizetype digit = at + 2; digit < at + 6; ++digit) {
        const int value = HexValue(json[digit]);
        if (value < 0) {
            return std::nullopt;
        }
        unit = unit * 16 + value;
    }
    return char16_t(unit);
}

/// Writes "\ufffd" over each escape of one half of a surrogate pair that the other half does not follow or precede,
/// which no JSON reader turns into text; gives the first such escape's place and text.
std::optional<std::pair<qsizetype, QString>> ReplaceLoneSurrogates(QByteArray& json) {
    std::optional<std::pair<qsizetype, QString>> first;
    for (qsizetype at = 0; at + 1 < json.size(); ++at) {
        if (json[at] != '\\') {
            continue;
        }
        const std::optional<char16_t> unit = EscapedUnit(json, at);
        if (!unit || !QChar::isSurrogate(*unit)) {
            ++at;
            continue;
        }
        const std::optional<char16_t> next = EscapedUnit(json, at + 6);
        if (QChar::isHighSurrogate(*unit) && next && QChar::isLowSurrogate(*next)) {
            at += 11;
            continue;
        }
        if (!first) {
            first = std::pair(at, QString::fromLatin1(json.mid(at, 6)));
        }
        json.replace(at, 6, "\\ufffd");
        at += 5;
    }
    return first;
}

/// Whether the JSON ends inside a string or before its brackets close: a file that was cut short.
bool EndsShort(const QByteArray& json) {
    int depth = 0;
    bool inString = false;
    for (qsizetype at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (inString) {
            at += c == '\\' ? 1 : 0;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return inString || depth > 0;
}

/// A draft that UTF-16 wrote: with its byte-order mark, or ASCII with a zero byte before or after each character.
bool IsUtf16(const QByteArray& bytes) {
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
           (bytes.size() >= 2 && (bytes[0] == 0) != (bytes[1] == 0));
}

/// Why a draft that holds no snapshot cannot open.
DamagedDraft::Kind WhyUnreadable(const QByteArray& bytes) {
    if (QByteArrayView(bytes).trimmed().isEmpty()) {
        return DamagedDraft::Kind::EMPTY;
    }
    if (IsUtf16(bytes)) {
        return DamagedDraft::Kind::UTF16;
    }
    return EndsShort(bytes) ? DamagedDraft::Kind::CUT_SHORT : DamagedDraft::Kind::UNREADABLE;
}

/// The snapshot, or null for JSON that holds none. A snapshot without a text that is a string holds no chapter:
/// `noText` says so.
Ref<ScriptSnapshot> ReadSnapshot(const QByteArray& json, bool& noText) {
    try {
        // Bytes that are not UTF-8 are read as U+FFFD, as the author is told.
        const JsonValue value = JsonRules::Parse(QString::fromUtf8(json));
        const JsonValue* text = value.is_object() ? JsonRules::Detail::FindMember(value, "text") : nullptr;
        if (value.is_object() && (!text || !text->is_string())) {
            noText = true;
            return nullptr;
        }
        return JsonRules::FromValue<Ref<ScriptSnapshot>>(value);
    } catch (const JsonException& failure) {
        LOG->Warn("a draft holds no snapshot", failure);
        return nullptr;
    }
}

/// The bytes that a text takes in UTF-8, as the server counts them.
qint64 Utf8Size(QStringView text) {
    qint64 bytes = 0;
    for (const QChar c : text) {
        bytes += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : c.isSurrogate() ? 2 : 3;
    }
    return bytes;
}

/// What a draft of these bytes holds, and what is wrong with them.
Ref<ScriptSnapshot> ReadDraft(const QByteArray& file, std::optional<DamagedDraft>& damage) {
    QByteArray bytes = file;
    if (bytes.startsWith(BYTE_ORDER_MARK)) {
        bytes.remove(0, BYTE_ORDER_MARK.size());
    }
    if (const auto fault = StringExtenstions::FindUtf8Fault(bytes)) {
        damage = DamagedDraft{.Damage = DamagedDraft::Kind::NOT_UTF8,
                              .Line = LineInText(bytes, fault->Offset),
                              .Byte = fault->ByteText()};
    }
    if (const auto escape = ReplaceLoneSurrogates(bytes); escape && !damage) {
        damage = DamagedDraft{.Damage = DamagedDraft::Kind::LONE_SURROGATE,
                              .Line = LineInText(bytes, escape->first),
                              .Byte = escape->second};
    }
    bool noText = false;
    Ref<ScriptSnapshot> snapshot = bytes.trimmed().isEmpty() ? nullptr : ReadSnapshot(bytes, noText);
    if (!snapshot) {
        damage = DamagedDraft{.Damage = noText ? DamagedDraft::Kind::NO_TEXT : WhyUnreadable(bytes)};
        return nullptr;
    }
    if (Utf8Size(*snapshot->Text) > qint64(StoryLimits::MAX_SCRIPT_BYTES)) {
        damage = DamagedDraft{.Damage = DamagedDraft::Kind::TOO_LARGE};
        return nullptr;
    }
    return snapshot;
}

/// Whether the two files hold the same bytes, read a piece at a time.
bool SameBytes(const QString& one, const QString& other) {
    constexpr qint64 PIECE = 1 << 20;
    QFile a(one);
    QFile b(other);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size()) {
        return false;
    }
    while (!a.atEnd()) {
        if (a.read(PIECE) != b.read(PIECE)) {
            return false;
        }
    }
    return true;
}

/// A new file that only its owner may read, with the bytes of `from`, copied a piece at a time: a draft past any
/// chapter's size is never held whole. False when `to` exists already. A copy that fails part way is removed: what
/// stands under a kept name is always a whole draft.
bool CopyPrivate(const QString& from, const QString& to) {
    constexpr qint64 PIECE = 1 << 20;
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        throw IOException(in.errorString());
    }
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) {
        if (QFileInfo::exists(to)) {
            return false;
        }
        throw IOException(out.errorString());
    }
    const auto fail = [&out](const QString& why) {
        out.remove();
        throw IOException(why);
    };
    while (!in.atEnd()) {
        const QByteArray piece = in.read(PIECE);
        if (piece.isEmpty() && in.error() != QFile::NoError) {
            fail(in.errorString());
        }
        if (out.write(piece) != piece.size()) {
            fail(out.errorString());
        }
    }
    if (!out.flush()) {
        fail(out.errorString());
    }
    return true;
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
    const QFileInfo info(path);
    if (!info.exists()) {
        return nullptr;
    }
    std::optional<DamagedDraft> damage;
    Ref<ScriptSnapshot> snapshot;
    if (info.size() > MAX_DRAFT_BYTES) {
        // Never read: such a text would take seconds and gigabytes to open, and no save of it would be stored.
        damage = DamagedDraft{.Damage = DamagedDraft::Kind::TOO_LARGE};
    } else {
        snapshot = ReadDraft(Files::ReadAll(path), damage);
    }
    if (!damage) {
        return snapshot;
    }
    // The next draft replaces the file: the bytes as they were are kept beside it, for the author to look into.
    damage->Size = info.size();
    KeepAside(chapterId, *damage);
    LOG->Warn(QString("the draft of chapter %1 is damaged (%2, line %3, %4, %5 bytes); kept as %6")
                  .arg(chapterId)
                  .arg(EnumName(damage->Damage))
                  .arg(damage->Line)
                  .arg(damage->Byte)
                  .arg(damage->Size)
                  .arg(damage->KeptAs));
    if (damaged) {
        *damaged = damage;
    }
    return snapshot;
}

QString ScriptLocalStorage::Keep(int chapterId) const {
    const QString path = ResolveFilePath(chapterId);
    for (int copy = 1;; ++copy) {
        const QString kept = path + DAMAGED_SUFFIX + (copy == 1 ? QString() : u'.' + QString::number(copy));
        if (QFileInfo::exists(kept) ? SameBytes(path, kept) : CopyPrivate(path, kept)) {
            return kept;
        }
    }
}

void ScriptLocalStorage::KeepAside(int chapterId, DamagedDraft& damage) const {
    try {
        damage.KeptAs = Keep(chapterId);
        damage.NotKept.clear();
    } catch (const IOException& failure) {
        // The chapter opens all the same: the draft is still in its own file, and the author is told why.
        damage.KeptAs = ResolveFilePath(chapterId);
        damage.NotKept = failure.Message();
        LOG->Warn(QString("the draft of chapter %1 could not be kept aside: %2").arg(chapterId).arg(damage.NotKept));
    }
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

QString ScriptLocalStorage::BeforeImportsPath(int chapterId) const {
    return ResolveFilePath(chapterId) + BEFORE_IMPORTS_SUFFIX;
}

QString ScriptLocalStorage::ImportedPath(int chapterId) const {
    return ResolveFilePath(chapterId) + IMPORTED_SUFFIX;
}

void ScriptLocalStorage::KeepBeforeImports(int chapterId, const QString& before, const QString& imported) {
    try {
        // What the import put in goes first: a text from before without it is read as no longer known.
        QFile::remove(BeforeImportsPath(chapterId));
        Files::WritePrivate(ImportedPath(chapterId), imported.toUtf8());
        Files::WritePrivate(BeforeImportsPath(chapterId), before.toUtf8());
        _unwrittenBeforeImports.erase(chapterId);
    } catch (const IOException& failure) {
        // The imports of this run still read against the author's text.
        _unwrittenBeforeImports[chapterId] = {before, imported};
        LOG->Warn(QString("the text of chapter %1 from before its imports could not be kept: %2")
                      .arg(chapterId)
                      .arg(failure.Message()));
    }
}

std::optional<QString> ScriptLocalStorage::ReadKept(int chapterId, const QString& path) const {
    const QFileInfo info(path);
    if (!info.exists() || info.size() > MAX_DRAFT_BYTES) {
        return std::nullopt;
    }
    try {
        return QString::fromUtf8(Files::ReadAll(path));
    } catch (const IOException& failure) {
        LOG->Warn(QString("the text of chapter %1 around its imports could not be read: %2")
                      .arg(chapterId)
                      .arg(failure.Message()));
        return std::nullopt;
    }
}

std::optional<QString> ScriptLocalStorage::BeforeImports(int chapterId) const {
    if (const auto held = _unwrittenBeforeImports.find(chapterId); held != _unwrittenBeforeImports.end()) {
        return held->second.first;
    }
    return ReadKept(chapterId, BeforeImportsPath(chapterId));
}

std::optional<QString> ScriptLocalStorage::Imported(int chapterId) const {
    if (const auto held = _unwrittenBeforeImports.find(chapterId); held != _unwrittenBeforeImports.end()) {
        return held->second.second;
    }
    return ReadKept(chapterId, ImportedPath(chapterId));
}

void ScriptLocalStorage::ForgetBeforeImports(int chapterId) {
    _unwrittenBeforeImports.erase(chapterId);
    QFile::remove(BeforeImportsPath(chapterId));
    QFile::remove(ImportedPath(chapterId));
}

} // namespace Taleon::Editor
