/*
 * Runs a server program as a child process and drives it over loopback HTTP, with one blocking
 * connection per request. Start reads the port from the child's first line of output, and the
 * sockets and URLs then use it. Test controls go through Control, which posts a form below /test/,
 * throws unless the status is 200 and parses the JSON answer. Send and SendForm hand back whatever
 * came, with status 0 for a broken exchange. Faults, clock, players and content overrides live in
 * the server; this object keeps the process, the port and the data folder.
 */
#include "support/StandIn.h"

#include "support/Paths.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrl>

#include <csignal>
#include <sys/prctl.h>
#include <zlib.h>

namespace Taleon {
namespace {

using Json = StandIn::Json;

// Bounds each single wait, not a whole request: an answer that keeps trickling in may take longer.
constexpr int PATIENCE_MS = 60'000;
constexpr int HTTP_OK = 200;

// A text goes bare, without JSON quotes, and any other value as its JSON: true gives true and [1,
// 2] gives [1,2].
QString TextOf(const Json& value) {
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
}

// Only the values are escaped, so names must be plain: {"path": "a/b", "times": 2} gives
// path=a%2Fb&times=2.
QByteArray EncodeForm(const Json& params) {
    QByteArrayList pairs;
    for (const auto& [name, value] : params.items()) {
        pairs << QByteArray::fromStdString(name) + '=' + QUrl::toPercentEncoding(TextOf(value));
    }
    return pairs.join('&');
}

StandIn::Reply ParseReply(const QByteArray& bytes, bool hasBody) {
    static const QRegularExpression LENGTH("Content-Length: (\\d+)");
    const QByteArray separator = "\r\n\r\n";
    const qsizetype headEnd = bytes.indexOf(separator);
    const QString head = QString::fromLatin1(bytes.left(headEnd));
    const QByteArray body = bytes.mid(headEnd + separator.size());
    // An answer cut short must not pass for a whole one, so a body below its announced length
    // gives status 0. An answer to HEAD may announce a length but carries no body, hence hasBody.
    // Without a length header the number reads as 0 and any body will do.
    if (headEnd < 0 || (hasBody && body.size() < LENGTH.match(head).captured(1).toLongLong())) {
        return {};
    }
    // The second word of the status line: "HTTP/1.1 404 Not Found" gives 404.
    return {head.section(' ', 1, 1).toInt(), body};
}

} // namespace

QString StandIn::LoggedRequest::Param(const char* name) const {
    // Indexing a const JSON object by a missing key is undefined, so the key is looked up first.
    return Params.contains(name) ? TextOf(Params[name]) : QString();
}

// Throws when the body is not JSON, which includes the empty body of a broken exchange.
Json StandIn::Reply::Parsed() const {
    return Json::parse(Body.toStdString());
}

StandIn::StandIn() {
    Start();
}

// Members are destroyed after this body, so the server is dead before its data folder is removed.
StandIn::~StandIn() {
    Stop();
}

// The death signal set below follows the thread that starts the child, not just the process, so
// the thread that calls this must live as long as the server is needed.
void StandIn::Start() {
    _process = std::make_unique<QProcess>();
    // Errors go straight to the test's own error stream; standard output stays with us, since the
    // address is read from it.
    _process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that crashes must not leave its server behind.
    _process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // The first start passes port 0; later ones pass the port learned then, so URLs already handed
    // out stay valid.
    _process->start(BuildPath("bin/taleon-standin"),
                    {"--port", QString::number(_port), "--data-dir", _dataFolder.path(), "--test-controls"});
    // Output may arrive in pieces, and half a line could hold half a port number. The wait also
    // fails when the child could not start or has ended.
    while (!_process->canReadLine()) {
        if (!_process->waitForReadyRead(PATIENCE_MS)) {
            throw std::runtime_error("the stand-in server did not start: " + _process->errorString().toStdString());
        }
    }
    _port = QUrl(QString::fromUtf8(_process->readLine().trimmed())).port();
}

// Does nothing when already stopped. Waiting for the end frees the port and the data folder before
// a following Start needs them. Until then _process is null, so ProcessId may not be called.
void StandIn::Stop() {
    if (_process) {
        _process->kill();
        _process->waitForFinished(PATIENCE_MS);
        _process.reset();
    }
}

void StandIn::Restart() {
    Stop();
    Start();
}

QString StandIn::BaseUrl() const {
    return "http://127.0.0.1:" + QString::number(_port);
}

std::vector<StandIn::LoggedRequest> StandIn::Requests(const QString& path) const {
    std::vector<LoggedRequest> requests;
    for (const Json& entry : Control("requests", {{"path", path.toStdString()}})) {
        // An entry may lack a code or a player id, which then count as 0; the other fields must be
        // present.
        requests.push_back({TextOf(entry["path"]), TextOf(entry["method"]), entry["params"], TextOf(entry["version"]),
                            entry["status"], entry.value("code", 0), entry.value("playerId", 0)});
    }
    return requests;
}

QStringList StandIn::Paths(const QString& path) const {
    QStringList paths;
    for (const LoggedRequest& request : Requests(path)) {
        paths << request.Path;
    }
    return paths;
}

int StandIn::Count(const QString& path) const {
    return static_cast<int>(Requests(path).size());
}

StandIn::LoggedRequest StandIn::Last(const QString& path) const {
    const std::vector<LoggedRequest> requests = Requests(path);
    if (requests.empty()) {
        throw std::runtime_error("the stand-in server has had no request for " + path.toStdString());
    }
    return requests.back();
}

void StandIn::ClearRequests() {
    Control("clearRequests", Json::object());
}

StandIn::Json StandIn::EditorRoutes() const {
    return Control("editorRoutes", Json::object());
}

StandIn::Json StandIn::GameRoutes() const {
    return Control("gameRoutes", Json::object());
}

void StandIn::Fail(const QString& path, int code, int times) {
    AddFault(path, "fail", times, {{"code", code}});
}

void StandIn::FailHttp(const QString& path, int status, int times) {
    AddFault(path, "answer", times, {{"status", status}, {"body", "<html>Out of order</html>"}});
}

void StandIn::Answer(const QString& path, const Json& answer, int times) {
    AddFault(path, "answer", times, {{"body", answer.dump()}});
}

void StandIn::Garbage(const QString& path, int times) {
    AddFault(path, "answer", times, {{"body", "<{ garbage"}});
}

void StandIn::Hang(const QString& path, int times) {
    AddFault(path, "hang", times);
}

void StandIn::HoldWrite(const QString& path, int times) {
    AddFault(path, "hold", times);
}

void StandIn::Drop(const QString& path, int times) {
    AddFault(path, "drop", times);
}

void StandIn::Refuse(const QString& path, int times) {
    AddFault(path, "refuse", times);
}

void StandIn::Heal(const QString& path) {
    Control("heal", {{"path", path.toStdString()}});
}

void StandIn::FillDisk(bool full) {
    Control("disk", {{"full", full}});
}

// Uses the control that also sets the clock, but sends no fields; the answer is a bare number.
qint64 StandIn::Now() const {
    return Control("clock", Json::object());
}

void StandIn::SetClock(qint64 now, bool frozen) {
    Control("clock", {{"now", now}, {"frozen", frozen}});
}

void StandIn::AdvanceClock(qint64 seconds) {
    Control("clock", {{"advance", seconds}});
}

Json StandIn::Player(int playerId) const {
    return Control("player", Json::object(), playerId);
}

void StandIn::PatchPlayer(const Json& patch, int playerId) {
    Control("player", {{"patch", patch}}, playerId);
}

int StandIn::CreatePlayer(const QString& accountId, int accountType) {
    return Control("createPlayer", {{"accountId", accountId.toStdString()}, {"accountType", accountType}});
}

void StandIn::ScriptWheel(const std::vector<int>& slotNumbers, int playerId) {
    PatchPlayer({{"scriptedSpins", slotNumbers}}, playerId);
}

void StandIn::AddAccrual(Json accrual, int playerId) {
    Json player = Player(playerId);
    const int id = player["lastRecordId"].get<int>() + 1;
    accrual["id"] = id;
    player["accruals"].push_back(std::move(accrual));
    // A merge patch replaces an array whole, so the old accruals are sent along with the new one.
    // The counter moves in the same patch: with lastRecordId 41 the accrual gets 42, and the next
    // one 43.
    PatchPlayer({{"lastRecordId", id}, {"accruals", player["accruals"]}}, playerId);
}

void StandIn::GiveOffer(const QString& offerId, int playerId) {
    // The route is called as an admin, so the player becomes one for that call. The old value is
    // read first so that a player who was already an admin remains one.
    const bool admin = Player(playerId)["admin"];
    PatchPlayer({{"admin", true}}, playerId);
    Call("admin/giveOffer", {{"offerId", offerId.toStdString()}}, playerId);
    PatchPlayer({{"admin", admin}}, playerId);
}

void StandIn::GiveVip(qint64 seconds, int playerId) {
    // Counted from the server's clock, which a test may have moved or frozen, not from the
    // machine's.
    PatchPlayer({{"vip", {{"finishTime", Now() + seconds}}}}, playerId);
}

void StandIn::FinishChapters(int bookId, int count, int playerId) {
    for (int i = 0; i < count; ++i) {
        // Finishing needs the story state that opening returned, so the two calls alternate. A
        // refusal throws and leaves the chapters before it finished.
        const Json opened = Call("progress/read", {{"bookId", bookId}}, playerId);
        Call("progress/finish", {{"bookId", bookId}, {"state", opened["bookProgress"]["storyState"]}}, playerId);
    }
}

Json StandIn::Call(const QString& path, const Json& params, int playerId) {
    return Control("api/" + path, params, playerId);
}

void StandIn::SetConfig(const QString& dottedKey, const QString& value) {
    Control("override", {{"config", dottedKey.toStdString()}, {"value", value.toStdString()}});
}

void StandIn::PatchRules(const Json& patch) {
    Control("override", {{"rules", patch}});
}

void StandIn::PatchBooks(const Json& books) {
    // The control is sent an array in either case: a lone {"id": 7} goes as [{"id": 7}].
    Control("override", {{"books", books.is_array() ? books : Json::array({books})}});
}

void StandIn::SetScript(int chapterId, const QString& script) {
    Control("override", {{"script", chapterId}, {"value", script.toStdString()}});
}

void StandIn::SetFile(const QString& path, const QString& text) {
    Control("override", {{"file", path.toStdString()}, {"value", text.toStdString()}});
}

void StandIn::SetFileBytes(const QString& path, const QByteArray& bytes) {
    // JSON text must be valid UTF-8, which arbitrary bytes are not; as hex, the bytes 00 FF travel
    // as "00ff".
    Control("override", {{"file", path.toStdString()}, {"hex", bytes.toHex().toStdString()}});
}

void StandIn::AddBundle(const QString& name, const QByteArray& bytes) {
    const QString hash = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.constData()), size_t(bytes.size()));
    SetFileBytes("bundles/" + name + '_' + hash + ".bundle", bytes);
    // The leading spaces, the name as first attribute and the line break added below must fit the
    // removal pattern, or adding the same bundle again would list it twice.
    const QString listed = QString(R"(  <assetBundle name="%1.bundle" hash="%2" crc="%3" size="%4"/>)")
                               .arg(name, hash, QString::number(crc), QString::number(bytes.size()));
    // SetFile replaces the whole file, so the present list is fetched and only this bundle's line
    // is changed.
    QString versions = QString::fromUtf8(Send("GET", "/assets/bundles/android/assetBundlesVersions.xml").Body);
    // The quote before the name and the escaping make it match exactly: adding "ui" leaves
    // "menu-ui" listed.
    versions.remove(
        QRegularExpression(R"(  <assetBundle name=")" + QRegularExpression::escape(name) + R"(\.bundle"[^>]*>\n)"));
    versions.replace("</assetBundles>", listed + "\n</assetBundles>");
    SetFile("bundles/assetBundlesVersions.xml", versions);
}

StandIn::Reply StandIn::Send(const QByteArray& method, const QByteArray& target, const Json& params,
                             const QByteArray& headers) const {
    return SendForm(method, target, EncodeForm(params), headers);
}

StandIn::Reply StandIn::SendForm(const QByteArray& method, const QByteArray& target, const QByteArray& form,
                                 const QByteArray& headers) const {
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(_port));
    if (!socket.waitForConnected(PATIENCE_MS)) {
        return {};
    }
    // Extra headers are put in as they are, so each must end with its own line break. "Connection:
    // close" matters: the loop below takes the closing as the end of the answer.
    socket.write(
        method + ' ' + target +
        " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
        headers + "Content-Length: " + QByteArray::number(form.size()) + "\r\n\r\n" + form);
    QByteArray bytes;
    // Ends when the server closes, or after a full wait in silence, as with a hanging request;
    // ParseReply then judges whether the answer is whole.
    while (socket.waitForReadyRead(PATIENCE_MS)) {
        bytes += socket.readAll();
    }
    return ParseReply(bytes, method != "HEAD");
}

qint64 StandIn::ProcessId() const {
    return _process->processId();
}

Json StandIn::Control(const QString& name, Json params, int playerId) const {
    // Without this field the server itself decides who the current player is.
    if (playerId != CURRENT) {
        params["asPlayer"] = playerId;
    }
    const Reply reply = Send("POST", "/test/" + name.toUtf8(), params);
    if (reply.Status != HTTP_OK) {
        throw std::runtime_error("the stand-in server refused " + name.toStdString() + ": " + reply.Body.toStdString());
    }
    return reply.Parsed();
}

void StandIn::FailAllocation(const QString& path, const QString& place, int times) {
    AddFault(path, "noMemory", times, {{"body", place.toStdString()}});
}

void StandIn::AddFault(const QString& path, const char* kind, int times, Json details) {
    details.update({{"path", path.toStdString()}, {"kind", kind}, {"times", times}});
    Control("fault", {{"fault", details}});
}

} // namespace Taleon
