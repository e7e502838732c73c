/*
 * Shows a text, waits for its reading time and triggers the closing animation, whose end destroys
 * the object.
 */
#include "game/story/dialogs/NotificationDialog.h"

namespace Taleon {

namespace {

constexpr float OPEN_DURATION = 0.2F;
constexpr float DEFAULT_DURATION = 2.8F;
constexpr float CHAR_READING_TIME = 0.105F;

} // namespace

void NotificationDialog::Describe(Describer<NotificationDialog>& d) {
    d.Template("UI/Dialog/Stage/pfNotificationPanel@embededsync");
    d.Bind("Text", &NotificationDialog::_notificationText);
    d.Bind(&NotificationDialog::_animator);
    d.OnStateComplete("anClosed", &NotificationDialog::OnClosed);
    d.Created(&NotificationDialog::Init);
}

float NotificationDialog::CalculateDuration(const QString& text) {
    // The minimum applies before the opening time is added: 10 characters give 2.8 + 0.2 = 3
    // seconds, 100 give 10.5 + 0.2 = 10.7. Length begins to count at 27 characters.
    return std::max(float(text.size()) * CHAR_READING_TIME, DEFAULT_DURATION) + OPEN_DURATION;
}

Task<> NotificationDialog::Init(QString text) {
    _notificationText->RenderText(text);
    co_await Delay(CalculateDuration(text), DestroyToken());
    _animator->SetTrigger("Close");
}

} // namespace Taleon
