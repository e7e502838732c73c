/*
 * Keeps the program's launch options and process-wide events, and wraps the desktop services
 * around them. Parse turns the command line into a LaunchOptions; Options holds the one instance,
 * which Platform, PersistentDataPath and others read afresh at each call, so a change to it shows
 * at once. The events and the opener are static objects made on first use and handed out by
 * reference.
 */
#include "platform/device/Application.h"

#include <QClipboard>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QStandardPaths>

namespace Taleon {

namespace {

int targetFrameRate = 60;

// Never returns, since showHelp ends the process; Parse relies on this when it dereferences the
// platform afterwards.
[[noreturn]] void Refuse(QCommandLineParser& parser, const QString& option) {
    qCritical().noquote() << "Bad value for --" + option + ":" << parser.value(option);
    parser.showHelp(EXIT_FAILURE);
}

} // namespace

// The defaults become the parser's own default values, so an option that is not given reads back
// as its default. UseKeyStore and DefaultDataFolder have no option and pass through unchanged.
LaunchOptions LaunchOptions::Parse(const QStringList& arguments, LaunchOptions defaults) {
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({
        {"config-url", "Where the remote configuration is.", "URL", defaults.ConfigUrl},
        {"data-dir", "Where settings and downloads are kept.", "DIR", defaults.DataDir},
        {"platform", "android, ios or desktop.", "NAME", EnumXmlName(defaults.Platform)},
        {"device-id", "The identity of this device.", "ID", defaults.DeviceId},
        {"size", "The window's size.", "WxH",
         QString("%1x%2").arg(defaults.WindowSize.width()).arg(defaults.WindowSize.height())},
    });
    parser.process(arguments);

    const auto platform = ParseEnum<RuntimePlatform>(parser.value("platform"));
    // "540x960" splits into 540 and 960. Text that is no number gives 0, which makes the size
    // empty and is refused below; so does "540x960x2", whose second part is "960x2".
    const QSize size(parser.value("size").section('x', 0, 0).toInt(), parser.value("size").section('x', 1).toInt());
    if (!platform || size.isEmpty()) {
        Refuse(parser, platform ? "size" : "platform");
    }
    return {parser.value("config-url"), parser.value("data-dir"),  *platform, parser.value("device-id"), size,
            defaults.UseKeyStore,       defaults.DefaultDataFolder};
}

namespace Application {

LaunchOptions& Options() {
    static LaunchOptions options;
    return options;
}

RuntimePlatform Platform() {
    return Options().Platform;
}

bool IsMobilePlatform() {
    return Platform() != RuntimePlatform::DESKTOP;
}

QString Version() {
    return "1.0.0";
}

QString Identifier() {
    return "com.corvana.taleon";
}

std::optional<QString> InstallerName() {
    return std::nullopt;
}

QString PersistentDataPath() {
    const QString& chosen = Options().DataDir;
    const QDir folder(chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' +
                                             Options().DefaultDataFolder
                                       : chosen);
    // Creates missing parents as well, and does nothing when the folder is there.
    folder.mkpath(".");
    return folder.absolutePath();
}

QString PackagedAssetsPath() {
    // The ".." is resolved in the text: a program in /opt/game/bin gets /opt/game/packaged.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../packaged");
}

// The first taker decides. An opener's answer is final even when false, subscribers count as
// success, and only without either does the system get the link.
bool OpenUrl(const QString& url) {
    if (const auto& opener = DesktopOpener()) {
        return opener(url);
    }
    if (!UrlOpened().IsEmpty()) {
        UrlOpened()(url);
        return true;
    }
    return QDesktopServices::openUrl(QUrl(url));
}

Event<QString>& UrlOpened() {
    static Event<QString> event;
    return event;
}

std::function<bool(const QString&)>& DesktopOpener() {
    static std::function<bool(const QString&)> opener;
    return opener;
}

QString Clipboard() {
    return QGuiApplication::clipboard()->text();
}

void SetClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

int TargetFrameRate() {
    return targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1.
    targetFrameRate = std::max(framesPerSecond, 1);
}

void KeepScreenOn() {
    // The desktop's screen saver lifts a hold by itself once the program that took it has gone. Without a session
    // bus there is no desktop to ask, and asking anyway would start a bus of its own.
    static bool held = false;
    if (held || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    // Set only once a bus is connected, so a call that found none can be followed by another try.
    // The request below is sent without waiting for a reply, so this records the asking, not the
    // consent.
    held = true;
    QDBusMessage inhibit = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                                          "org.freedesktop.ScreenSaver", "Inhibit");
    inhibit << Identifier() << QString("Reading");
    bus.send(inhibit);
}

Event<bool>& PauseChanged() {
    static Event<bool> event;
    return event;
}

Event<>& Quitting() {
    static Event<> event;
    return event;
}

void Quit() {
    // Ends the event loop with code 0 but returns to the caller, so code after a call to Quit
    // still runs.
    QCoreApplication::exit();
}

} // namespace Application

} // namespace Taleon
