/*
 * Records analytics events, takes the dependency status from the vendor script and passes push
 * messages through a file. SendPush writes that file; the timer begun by StartMessaging looks for
 * it every second and raises MessageReceived.
 */
#include "platform/vendors/analytics/FirebaseSdk.h"

#include "platform/async/FrameClock.h"
#include "platform/device/Application.h"
#include "platform/device/SystemInfo.h"
#include "platform/storage/Files.h"
#include "platform/vendors/VendorScript.h"
#include "platform/vendors/analytics/AnalyticsRecorder.h"

#include <QUuid>

namespace Taleon {

namespace {

QString PushPath() {
    return Application::PersistentDataPath() + '/' + FirebaseSdk::PUSH_FILE_NAME;
}

} // namespace

Task<FirebaseDependencyStatus> FirebaseSdk::CheckAndFixDependencies() {
    co_await NextFrame();
    co_return ParseEnum<FirebaseDependencyStatus>(VendorScript::Get(VendorScript::FIREBASE))
        .value_or(FirebaseDependencyStatus::AVAILABLE);
}

void FirebaseSdk::LogEvent(const QString& name, const QString& parameter, float value) {
    AnalyticsRecorder::Append({SERVICE, name, {{parameter.toStdString(), JsonRules::ToValue(value)}}});
}

void FirebaseSdk::SendPush(const TextMap& data) {
    // The file holds one message, so a second one sent before the next look replaces the first.
    Files::WriteAll(PushPath(), JsonRules::ToText(data).toUtf8());
}

void FirebaseSdk::StartMessaging() {
    Timer::Once(this, 0, [this] {
        // The token stays the same for a device, and the "push" prefix makes it differ from the
        // advertising identifier.
        TokenReceived(
            "standin-token-" +
            QUuid::createUuidV5(QUuid(), "push" + SystemInfo::DeviceUniqueIdentifier()).toString(QUuid::Id128));
    });
    Timer::Repeat(this, 0, 1, [this] { DeliverPush(); });
}

void FirebaseSdk::DeliverPush() const {
    if (QFile::exists(PushPath())) {
        const QByteArray message = Files::ReadAll(PushPath());
        // The file goes before the listeners are told, so a push that one of them sends in reply
        // is not deleted with this one.
        QFile::remove(PushPath());
        MessageReceived(JsonRules::FromText<TextMap>(message));
    }
}

} // namespace Taleon
