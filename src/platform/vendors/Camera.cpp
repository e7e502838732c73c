/*
 * Plays a camera from a picture file, whose time and size serve as its version. A frame is handed
 * out while playing, and only if that version differs from the last one seen; a drawn placeholder
 * replaces a picture that cannot be loaded.
 */
#include "platform/vendors/Camera.h"

#include "platform/device/Application.h"
#include "platform/storage/StoredSettings.h"
#include "platform/vendors/StandInSheet.h"
#include <QPainter>

namespace Taleon {

namespace {

constexpr auto FILE_NAME = "camera.png";
constexpr auto ACCESS_KEY = "standIn.cameraAccess";

QImage EmptyPicture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(0x24, 0x26, 0x2B));
    QPainter painter(&picture);
    QFont font("Inter");
    // For 640 by 480 this gives 480 / 22 = 21 pixels. A side below 22 would give 0, which is no
    // valid font size.
    font.setPixelSize(std::max(1, std::min(size.width(), size.height()) / 22));
    painter.setFont(font);
    painter.setPen(Qt::lightGray);
    painter.drawText(picture.rect(), Qt::AlignCenter,
                     QString("STAND-IN CAMERA\n\nPut a picture into the data\nfolder as %1").arg(FILE_NAME));
    return picture;
}

} // namespace

bool Camera::IsPresent() {
    return true;
}

Task<bool> Camera::RequestAccess() {
    // Only a grant is stored. With the key present the sheet is skipped; after a refusal the next
    // call asks again.
    if (!StoredSettings::HasKey(ACCESS_KEY) &&
        co_await StandInSheet::Ask({"Permissions",
                                    "Allow Taleon to use the camera?",
                                    {},
                                    {{"AllowCamera", "Allow"}, {"DenyCamera", "Don't allow"}}}) == "AllowCamera") {
        StoredSettings::SetInt(ACCESS_KEY, 1);
    }
    co_return StoredSettings::HasKey(ACCESS_KEY);
}

QImage Camera::TakeFrame() {
    // Leaves the version alone, so a change made while stopped is delivered after Play.
    if (!_playing) {
        return {};
    }
    const QFileInfo file(QDir(Application::PersistentDataPath()), FILE_NAME);
    // A missing file has a version too, an invalid time and size 0, so its placeholder is handed
    // out once and not at every call.
    const std::pair version(file.lastModified(), file.size());
    if (std::exchange(_shownVersion, version) == version) {
        return {};
    }
    const QImage picture = file.exists() ? QImage(file.filePath()) : QImage();
    return picture.isNull() ? EmptyPicture(_size) : picture;
}

} // namespace Taleon
