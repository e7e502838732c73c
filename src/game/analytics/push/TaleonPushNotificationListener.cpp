/*
 * Handles what push messaging delivers. A token goes to the game's server together with the
 * player's language. A message may carry a type, which is published as a click event, and a book
 * id, which is passed to the player service. Either value can be absent without affecting the
 * other.
 */
#include "game/analytics/push/TaleonPushNotificationListener.h"

#include "core/events/MessageBus.h"
#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "core/stats/StatsEvents.h"
#include "game/accounts/push/PushNotificationEndpoint.h"
#include "game/books/service/BookService.h"
#include "game/player/service/PlayerService.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("TaleonPushNotificationListener");

/// Some senders wrap their values in quotes.
std::optional<int> ReadNumber(const TextMap& data, const QString& key) {
    if (!data.Contains(key)) {
        return std::nullopt;
    }
    QString text = data.At(key);
    // The length check keeps a lone quote from counting as both the opening and the closing one. A
    // quoted "12" loses one character at each end and is read as 12.
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"')) {
        text = text.mid(1).chopped(1);
    }
    const std::optional<int> number = Numbers::TryParseInt(text);
    if (!number) {
        LOG->Debug("A push message's " + key + " is no whole number: " + text);
    }
    return number;
}

} // namespace

void TaleonPushNotificationListener::Describe(Injections<TaleonPushNotificationListener>& d) {
    using Self = TaleonPushNotificationListener;
    d.Inject(&Self::_api, &Self::_l10NService, &Self::_playerService, &Self::_bookService,
             &Self::_notificationPublisher);
}

// The token is taken by value because the caller forgets this task, which may outlive the caller's
// string.
Task<> TaleonPushNotificationListener::OnTokenReceive(QString token) {
    if (co_await _api->PushNotification()->UpdateToken(token, LangTypeExtensions::GetName(_l10NService->Lang()))) {
        LOG->Trace("The push token was updated");
    }
}

void TaleonPushNotificationListener::OnMessageReceive(const TextMap& data) {
    if (const std::optional<int> type = ReadNumber(data, "type")) {
        _notificationPublisher->Publish(NotificationEvent::CLICK, {*type});
    }
    if (!data.Contains("bookId")) {
        return LOG->Debug("FirebaseMessage.data is empty");
    }
    // An unreadable id becomes 0, and 0 is never looked up. A book that the book service doesn't
    // have is ignored as well.
    if (const int bookId = ReadNumber(data, "bookId").value_or(0); bookId != 0 && _bookService->HasBook(bookId)) {
        _playerService->SetTargetBookAfterLoading(bookId);
    }
}

} // namespace Taleon
