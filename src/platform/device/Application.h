#pragma once

#include "platform/base/Enums.h"
#include "platform/base/Event.h"
#include <QSize>

#include <functional>

namespace Taleon {

enum class RuntimePlatform { ANDROID, IOS, DESKTOP };
ENUM_TABLE(RuntimePlatform, {ANDROID, "android"}, {IOS, "ios"}, {DESKTOP, "desktop"})

/// What the command line chooses.
struct LaunchOptions {
    /// Replaces the built-in address of the remote configuration.
    QString ConfigUrl;
    QString DataDir;
    RuntimePlatform Platform = RuntimePlatform::ANDROID;
    QString DeviceId;
    QSize WindowSize{540, 960};
    /// Off under tests, which must not touch the user's key store.
    bool UseKeyStore = true;
    /// Below the user's data folder, where `DataDir` is not given.
    QString DefaultDataFolder = "taleon/game";

    /// Exits with a message on a bad option.
    static LaunchOptions Parse(const QStringList& arguments, LaunchOptions defaults);
};

/// The running program as the operating system sees it.
namespace Application {

LaunchOptions& Options();
RuntimePlatform Platform();
bool IsMobilePlatform();
QString Version();
QString Identifier();
/// The package of the store that installed the program, if one did.
std::optional<QString> InstallerName();

/// The folder for everything that the program stores. It exists.
QString PersistentDataPath();
/// The folder of the files that ship beside the program.
QString PackagedAssetsPath();

/// Hands a link, or a file's or a folder's URL, to the desktop's opener; false when it has no program that takes it.
bool OpenUrl(const QString& url);
/// With a subscriber, links go here instead of to the system, and are taken.
Event<QString>& UrlOpened();
/// Where set, takes every link in place of the desktop's opener and of `UrlOpened`, and answers whether it took it: a
/// desktop without an opener, say.
std::function<bool(const QString&)>& DesktopOpener();

QString Clipboard();
void SetClipboard(const QString& text);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// Holds the screen saver and the display's dimming off until the program ends, where the desktop allows it.
void KeepScreenOn();

/// True when the program goes to the background, false when it returns. Losing the window's focus is not a pause.
Event<bool>& PauseChanged();
Event<>& Quitting();
void Quit();

} // namespace Application

} // namespace Taleon
