#pragma once

#include "platform/vendors/analytics/AnalyticsSdks.h"

namespace Taleon {

enum class FirebaseDependencyStatus { AVAILABLE, UNAVAILABLE };
ENUM_TABLE(FirebaseDependencyStatus, AVAILABLE, UNAVAILABLE)

/// The stand-in for Firebase's analytics and messaging. A push message is a JSON object of texts in a file of the data
/// folder, which is taken away when it is delivered. Everything happens on the main thread.
class FirebaseSdk final : public Object {
public:
    static constexpr auto SERVICE = "Firebase";
    static constexpr auto PUSH_FILE_NAME = "standin-push.json";

    static Task<FirebaseDependencyStatus> CheckAndFixDependencies();
    static void LogEvent(const QString& name, const QString& parameter, float value);
    /// Plays the sender: the message arrives within a second, or when messaging next starts.
    static void SendPush(const TextMap& data);

    /// The token and the messages come from the next frame on.
    void StartMessaging();

    Event<QString> TokenReceived;
    Event<TextMap> MessageReceived;

private:
    void DeliverPush() const;
};

} // namespace Taleon
