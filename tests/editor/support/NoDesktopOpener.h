#pragma once

#include "platform/device/Application.h"

#include <QStringList>

namespace Taleon::Editor {

/// While it lives, the desktop has no program that opens a file or a folder: each URL handed to it is kept in
/// `Opened` and refused.
struct NoDesktopOpener {
    NoDesktopOpener() {
        Application::DesktopOpener() = [this](const QString& url) {
            Opened << url;
            return false;
        };
    }
    ~NoDesktopOpener() { Application::DesktopOpener() = nullptr; }
    NoDesktopOpener(const NoDesktopOpener&) = delete;
    NoDesktopOpener& operator=(const NoDesktopOpener&) = delete;

    QStringList Opened;
};

} // namespace Taleon::Editor
