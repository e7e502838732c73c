// The floor of the editor's code page: a bare program that holds only a Qt WebEngine view with CodeMirror, in the
// editor's window with the editor's page options and process settings, typed into as editor_bench.cpp types.
// report.py runs it beside the editor:
//     bare_page [--turns] CHAPTER [SAMPLE...]
// shows the text of the file CHAPTER and reports when it was shown ("shown_at"). With --turns it then reports the
// memory of its processes, says "done" and types in turns with the editor's script (Turns.h), doing what each line on
// its input says and then saying "done" again: "show N" shows the chapter N (0 CHAPTER, then the SAMPLE files from 1),
// "type NAME COUNT" types that many keys at the end of its middle row and reports each key's time under NAME ("key_ms"
// in the long chapter, "sample_key_ms" in the samples), and "caret" times down keys to the frame that shows the caret
// on the next row ("caret_ms"), as the editor's script moves it. It ends when its input is closed.
// TALEON_BENCH_PAGE_AREA ("x,y,width,height" in the window) puts the view where the editor's is.

#include "Meters.h"
#include "Turns.h"
#include "Typing.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>
#include <QTimer>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <functional>
#include <limits>
#include <unistd.h>

namespace {

using namespace Taleon;

constexpr double SETTLE_SECONDS = 2;
constexpr double LOAD_SECONDS = 30;
/// As the editor's script moves the caret: about a hundred moves across the chapter, each from a short row.
constexpr int CARET_MOVES = 100;
constexpr int SHORT_ROW = 60;

/// The view with the settings of the editor's "pfBrowserUI".
constexpr auto WINDOW = R"qml(
import QtQuick
import QtWebEngine

Window {
    id: window
    property rect area
    property string caret
    property alias view: view
    function askCaret() {
        caret = ""
        view.runJavaScript("benchCaret().join(',')", function (at) { window.caret = at })
    }
    width: 1600
    height: 900
    visible: true

    WebEngineView {
        id: view
        x: window.area.x
        y: window.area.y
        width: window.area.width
        height: window.area.height
        focus: true
        backgroundColor: "transparent"
        settings.localContentCanAccessFileUrls: false
        settings.localContentCanAccessRemoteUrls: false
        settings.javascriptCanAccessClipboard: true
        settings.javascriptCanPaste: true
        url: "localgame://index.html"
    }
}
)qml";

/// The page's files, from the program's resources, under the scheme that the editor's page has.
class PageScheme final : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        QString file = job->requestUrl().path().mid(1);
        if (file.isEmpty()) {
            file = job->requestUrl().host();
        }
        QFile resource(":/taleon/bare/" + file);
        if (file.contains(u'/') || !resource.open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* body = new QBuffer(job);
        body->setData(resource.readAll());
        body->open(QIODevice::ReadOnly);
        job->reply(file.endsWith(".html") ? "text/html" : file.endsWith(".css") ? "text/css" : "text/javascript", body);
    }
};

/// As the editor's process is prepared: the basic render loop, and without a graphics processor software drawing and
/// no OpenGL; its scheme, and frames drawn as soon as asked for, as WebEngine::Prepare sets them.
void PrepareProcess() {
    qputenv("QSG_RENDER_LOOP", "basic");
    if (QDir("/dev/dri").isEmpty(QDir::System | QDir::NoDotAndDotDot)) {
        if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) {
            qputenv("QT_QUICK_BACKEND", "software");
        }
        if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) {
            qputenv("QT_XCB_GL_INTEGRATION", "none");
        }
    }
    QWebEngineUrlScheme scheme("localgame");
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) {
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    }
    QtWebEngineQuick::initialize();
}

/// As the editor's profile is set up.
void PrepareProfile() {
    QQuickWebEngineProfile* profile = QQuickWebEngineProfile::defaultProfile();
    profile->installUrlSchemeHandler("localgame", new PageScheme(profile));
    profile->setSpellCheckLanguages({"ru_RU", "en_US"});
    profile->setSpellCheckEnabled(true);
}

/// Runs the event loop until the condition holds or the time is up, looking once a frame as the editor's waits do;
/// true when it holds.
bool WaitUntil(double seconds, const std::function<bool()>& condition) {
    const double until = Meters::MonotonicSeconds() + seconds;
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    poll.callOnTimeout([&] {
        if (condition() || Meters::MonotonicSeconds() > until) {
            loop.quit();
        }
    });
    poll.start(1000 / 60);
    if (!condition()) {
        loop.exec();
    }
    return condition();
}

void Delay(double seconds) {
    WaitUntil(seconds, [] { return false; });
}

QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    return QString::fromUtf8(file.readAll());
}

class BarePage {
public:
    BarePage(QQuickWindow& window, QQuickItem& view) : _window(window), _view(view), _frames(window) {}

    /// Shows the text and waits for the frame that shows it.
    void Show(const QString& text) {
        const QString title = QString("shown %1").arg(++_shown);
        Run("show(" + QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact) + "[0])");
        if (!WaitUntil(LOAD_SECONDS, [&] { return _view.property("title").toString() == title; })) {
            qFatal("the page did not show the text");
        }
        const int count = _frames.Count();
        _window.update();
        WaitUntil(LOAD_SECONDS, [&] { return _frames.Count() > count; });
        _rows = text.split(u'\n');
        _typed = -1;
    }

    double LastFrameAt() const { return _frames.LastAt(); }

    /// Types `keys` characters at the end of the middle row, going on from where the last call stopped in this text,
    /// and reports each key's time under `name`.
    void Type(const QString& name, int keys) {
        if (_typed < 0) {
            PlaceCaret();
        }
        const QString typed(Typing::TYPED);
        int missed = 0;
        for (const int last = _typed + keys; _typed < last; ++_typed) {
            const QRect area = CaretArea();
            _frames.WatchFor(area, _frames.Grab(area));
            const QChar character = typed[_typed % typed.size()];
            const double sent = Meters::MonotonicSeconds();
            Typing::SendKey(_window, Typing::KeyOf(character), character);
            if (WaitUntil(Typing::SHOWN_WITHIN_SECONDS, [this] { return _frames.ChangedAt() > 0; })) {
                Meters::Report(name.toUtf8().constData(), 1000 * (_frames.ChangedAt() - sent));
            } else {
                ++missed;
            }
            _frames.StopWatching();
            Delay(Typing::KEY_SPACING_SECONDS);
        }
        Meters::Report("keys_unseen", missed);
    }

    /// Down keys from short rows across the chapter, each timed to the frame in which the caret has left its place.
    void MoveCaret() {
        std::vector<int> targets;
        for (int row = 1; row < _rows.size(); ++row) {
            if (_rows[row - 1].size() < SHORT_ROW) {
                targets.push_back(row);
            }
        }
        const size_t step = std::max<size_t>(1, targets.size() / CARET_MOVES);
        for (size_t index = 0; index < targets.size(); index += step) {
            Run(QString("goToRow(%1)").arg(targets[index] - 1));
            Delay(SETTLE_SECONDS / 8);
            const QRect area = CaretArea();
            _frames.WatchFor(area, _frames.Grab(area));
            const double sent = Meters::MonotonicSeconds();
            Typing::SendKey(_window, Qt::Key_Down);
            if (WaitUntil(Typing::SHOWN_WITHIN_SECONDS, [this] { return _frames.ChangedAt() > 0; })) {
                Meters::Report("caret_ms", 1000 * (_frames.ChangedAt() - sent));
            }
            _frames.StopWatching();
            Delay(Typing::KEY_SPACING_SECONDS);
        }
    }

    void Run(const QString& script) { QMetaObject::invokeMethod(&_view, "runJavaScript", Q_ARG(QString, script)); }

private:
    /// At the end of the middle row, as the editor's script puts it.
    void PlaceCaret() {
        Run(QString("goToRow(%1)").arg(_rows.size() / 2));
        Delay(SETTLE_SECONDS / 4);
        Typing::SendKey(_window, Qt::Key_End);
        Delay(SETTLE_SECONDS / 4);
        _typed = 0;
    }

    QRect CaretArea() {
        QMetaObject::invokeMethod(&_window, "askCaret");
        WaitUntil(LOAD_SECONDS, [this] { return !_window.property("caret").toString().isEmpty(); });
        const QStringList at = _window.property("caret").toString().split(u',');
        return Typing::CaretArea(_view, at.value(0).toDouble(), at.value(1).toDouble(), at.value(2).toDouble());
    }

    QQuickWindow& _window;
    QQuickItem& _view;
    Typing::Frames _frames;
    int _shown = 0;
    QStringList _rows;
    /// The keys typed in the text shown, or -1 before the caret is placed in it.
    int _typed = -1;
};

QRectF PageArea() {
    const QStringList parts = qEnvironmentVariable("TALEON_BENCH_PAGE_AREA", "0,0,1600,900").split(u',');
    return {parts.value(0).toDouble(), parts.value(1).toDouble(), parts.value(2).toDouble(), parts.value(3).toDouble()};
}

/// Does what report.py hands over at each of the editor's turns (see the top of the file) until the input is closed.
void TakeTurns(BarePage& page, const QStringList& chapters) {
    Turns::Input input;
    int shown = 0;
    Turns::Say("done");
    while (WaitUntil(std::numeric_limits<double>::infinity(), [&] { return input.HasLine() || input.Closed(); }) &&
           input.HasLine()) {
        const QStringList turn = input.TakeLine().split(u' ', Qt::SkipEmptyParts);
        if (turn.value(0) == "show" && turn.value(1).toInt() != shown) {
            shown = turn.value(1).toInt();
            page.Show(ReadText(chapters.value(shown)));
            Delay(SETTLE_SECONDS / 2);
        } else if (turn.value(0) == "type") {
            page.Type(turn.value(1), turn.value(2).toInt());
        } else if (turn.value(0) == "caret") {
            page.MoveCaret();
        }
        Turns::Say("done");
    }
}

int Measure(QStringList arguments) {
    const bool turns = arguments.removeAll("--turns") > 0;
    if (arguments.isEmpty()) {
        qFatal("usage: bare_page [--turns] CHAPTER [SAMPLE...]");
    }
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(WINDOW, QUrl("bare_page.qml"));
    auto* window = qobject_cast<QQuickWindow*>(component.createWithInitialProperties({{"area", PageArea()}}));
    if (!window) {
        qFatal("%s", qPrintable(component.errorString()));
    }
    auto* view = qobject_cast<QQuickItem*>(window->property("view").value<QObject*>());
    view->forceActiveFocus();
    if (!WaitUntil(LOAD_SECONDS, [view] { return view->property("title").toString() == "ready"; })) {
        qFatal("the page did not load");
    }
    BarePage page(*window, *view);
    page.Show(ReadText(arguments.first()));
    Meters::Report("shown_at", page.LastFrameAt());
    if (turns) {
        page.Run(Typing::PAGE_PROBE);
        Delay(SETTLE_SECONDS);
        const Meters::Memory memory = Meters::ProcessTreeMemory();
        Meters::Report("memory_mb", memory.ResidentMb);
        Meters::Report("memory_pss_mb", memory.ProportionalMb);
        Meters::Report("memory_own_mb", Meters::ResidentMegabytes());
        Meters::Report("processes", memory.Processes);
        TakeTurns(page, arguments);
    }
    delete window;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    PrepareProcess();
    const QGuiApplication application(argc, argv);
    PrepareProfile();
    int result = 1;
    QTimer::singleShot(0, [&] {
        result = Measure(QCoreApplication::arguments().mid(1));
        QCoreApplication::quit();
    });
    QGuiApplication::exec();
    return result;
}
