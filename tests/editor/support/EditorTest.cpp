#include "editor/support/EditorTest.h"

#include "core/logging/EngineLog.h"
#include "core/logging/LogRouter.h"
#include "editor/app/EditorApplication.h"
#include "editor/app/dialogs/Alert.h"
#include "editor/app/ui/LoginDialog.h"
#include "editor/books/ui/BookScreen.h"
#include "platform/device/Application.h"
#include "platform/net/Http.h"
#include "platform/scene/Scene.h"

namespace Taleon::Editor {

class EditorTest::LogTap final : public LogTarget {
public:
    explicit LogTap(EditorTest& test) : _test(test) {}

    void Write(const LogEvent& event, const OrderedMap<QString, QString>& /*globalProperties*/) override {
        const std::scoped_lock lock(_lock);
        _lines.append(event.ToLine());
        if (event.Level >= LogLevel::WARN) {
            ShowProblem(EnumName(event.Level).toLower(), _lines.back());
        }
        if (event.Level == LogLevel::ERROR) {
            _test.ReportProblem(_lines.back());
        }
    }

    QStringList Lines() {
        const std::scoped_lock lock(_lock);
        return _lines;
    }

private:
    EditorTest& _test;
    std::mutex _lock;
    QStringList _lines;
};

EditorTest::EditorTest() : _logTap(std::make_shared<LogTap>(*this)) {
    LogRouter::Instance().AddTap(_logTap);
    EngineLog::SetEcho(false);
    EngineLog::Clear();
    LaunchOptions& options = Application::Options();
    options.Platform = RuntimePlatform::DESKTOP;
    options.WindowSize = ChosenWindowSize({1600, 900});
    options.ConfigUrl = _server.ConfigUrl();
    Screen::Resize(options.WindowSize.width(), options.WindowSize.height());
}

EditorTest::~EditorTest() {
    constexpr qsizetype PRINTED_LINES = 25;
    if (HasFailure()) {
        const QStringList lines = _logTap->Lines().filter(QRegularExpression(R"(^\[(INFO|WARN|ERROR)\])"));
        std::cerr << "The editor's log ended:\n"
                  << lines.last(std::min(lines.size(), PRINTED_LINES)).join('\n').toStdString() << '\n';
    }
    Scene::Close();
    LogRouter::Instance().Reset();
    EngineLog::SetEcho(true);
}

void EditorTest::Launch() {
    EditorApplication::Launch();
}

void EditorTest::LaunchToLogin() {
    Launch();
    WaitForDialog<LoginDialog>();
}

void EditorTest::TypeLogin(UserRole role) {
    ASSERT_TRUE(Dialogs()->GetNewestOpenDialog<LoginDialog>()) << "no login dialog";
    Tap("LoginInput");
    Type(LoginOf(role));
    Tap("PassInput");
    Type(LoginOf(role));
    Tap("LoginButton");
}

void EditorTest::LogInExpectingFailure(UserRole role) {
    TypeLogin(role);
    WaitForDialog<Alert>();
}

void EditorTest::LogIn(UserRole role) {
    TypeLogin(role);
    WaitForScreen<BookScreen>();
    WaitFor("pfTopPanel");
    Step(SETTLE_SECONDS);
}

void EditorTest::StartAs(UserRole role) {
    LaunchToLogin();
    LogIn(role);
}

void EditorTest::Quit() {
    Application::Quitting()();
    Http::Flush(1);
    Scene::Close();
    Scene::Open();
}

void EditorTest::Relaunch() {
    Quit();
    Launch();
}

QString EditorTest::EditorToken(UserRole role) const {
    const StandIn::Reply reply = PostEditorApi(
        "auth/login", {}, {{"login", LoginOf(role).toStdString()}, {"password", LoginOf(role).toStdString()}});
    return QString::fromStdString(reply.Parsed().at("accessToken").get<std::string>());
}

StandIn::Reply EditorTest::PostEditorApi(const QString& path, const QString& token, const StandIn::Json& params) const {
    const QByteArray headers = token.isEmpty() ? QByteArray() : "Authorization: Bearer " + token.toUtf8() + "\r\n";
    return _server.Send("POST", "/editor-api/" + path.toUtf8(), params.is_null() ? StandIn::Json::object() : params,
                        headers);
}

void EditorTest::WaitForText(const QString& text, double seconds) {
    WaitFor("the text '" + text + "'", [&] { return Shows(text); }, seconds);
}

QString EditorTest::Log() const {
    return _logTap->Lines().join('\n');
}

} // namespace Taleon::Editor
