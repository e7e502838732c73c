/*
 * Shows the text on a sheet and, if the copying button is tapped, puts it on the clipboard without
 * the title.
 */
#include "platform/vendors/ShareSheet.h"

#include "platform/device/Application.h"
#include "platform/vendors/StandInSheet.h"

namespace Taleon {

Task<> ShareSheet::Share(QString title, QString text) {
    if (co_await StandInSheet::Ask({"Share", title, text, {{"CopyShared", "Copy"}, {"CancelShare", "Cancel"}}}) ==
        "CopyShared") {
        Application::SetClipboard(text);
    }
}

} // namespace Taleon
