#include "support/ui/AppTest.h"

#include "core/logging/EngineLog.h"
#include "core/logging/LogRouter.h"
#include "platform/device/Application.h"
#include "platform/net/Http.h"
#include "platform/scene/Scene.h"

namespace Taleon {

class AppTest::LogTap final : public LogTarget {
public:
    explicit LogTap(AppTest& test) : _test(test) {}

    void Write(const LogEvent& event, const OrderedMap<QString, QString>& /*globalProperties*/) override {
        // Guards the list against Lines, which may copy it while another thread logs.
        const std::scoped_lock lock(_lock);
        _lines.append(event.ToLine());
        if (event.Level >= LogLevel::WARN) {
            ShowProblem(EnumName(event.Level).toLower(), _lines.back());
        }
        // A WARN is only shown; an ERROR goes to the test as a problem.
        if (event.Level == LogLevel::ERROR) {
            _test.ReportProblem(_lines.back());
        }
    }

    QStringList Lines() {
        const std::scoped_lock lock(_lock);
        return _lines;
    }

private:
    AppTest& _test;
    std::mutex _lock;
    QStringList _lines;
};

AppTest::AppTest(QString program, double dialogSeconds)
    : _logTap(std::make_shared<LogTap>(*this)), _program(std::move(program)), _dialogSeconds(dialogSeconds) {
    LogRouter::Instance().AddTap(_logTap);
    EngineLog::SetEcho(false);
    EngineLog::Clear();
    Application::Options().ConfigUrl = _server.ConfigUrl();
}

AppTest::~AppTest() {
    CloseApp();
}

void AppTest::CloseApp() {
    // The flag is swapped first, so when a derived destructor has already closed the program, the
    // base's call does nothing.
    if (std::exchange(_closed, true)) {
        return;
    }
    constexpr qsizetype PRINTED_LINES = 25;
    if (HasFailure()) {
        // Lower levels are dropped before the count, and the minimum keeps last() within the list:
        // 10 matching lines print 10, 200 print 25.
        const QStringList lines = _logTap->Lines().filter(QRegularExpression(R"(^\[(INFO|WARN|ERROR)\])"));
        std::cerr << "The " << _program.toStdString() << "'s log ended:\n"
                  << lines.last(std::min(lines.size(), PRINTED_LINES)).join('\n').toStdString() << '\n';
    }
    // Here, while the server and the tap are still there.
    Scene::Close();
    LogRouter::Instance().Reset();
    EngineLog::SetEcho(true);
}

void AppTest::Quit() {
    Application::Quitting()();
    Http::Flush(1);
    Scene::Close();
    // A new scene lets the test go on after quitting; _closed is untouched, so CloseApp still does
    // its work later.
    Scene::Open();
}

void AppTest::WaitForText(const QString& text, double seconds) {
    WaitFor("the text '" + text + "'", [&] { return Shows(text); }, seconds);
}

QString AppTest::Log() const {
    return _logTap->Lines().join('\n');
}

} // namespace Taleon
