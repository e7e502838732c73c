/*
 * Builds points from the client's shared tags plus the caller's own tags and fields, then passes
 * each one to the senders that Configure made.
 */
#include "game/analytics/metrics/VigiloClient.h"

#include "platform/async/FrameClock.h"

namespace Taleon::Vigilo {

PointBuilder& PointBuilder::Tag(const QString& tag, const QString& value) {
    _point.Tags.Set(tag, value);
    return *this;
}

PointBuilder& PointBuilder::Field(const QString& field, FieldValue value) {
    _point.Fields.Set(field, std::move(value));
    return *this;
}

Point PointBuilder::Build() const {
    Point point = _point;
    // The time is that of sending, not of the builder's creation.
    point.Timestamp = FrameClock::UtcNow();
    return point;
}

void PointBuilder::Send() const {
    _client.Send(Build());
}

void VigiloClient::Configure(VigiloClientConfig config) {
    _config = std::move(config);
    std::vector<Ref<IPointSender>> senders;
    if (_config.Active) {
        // Reads _config because the parameter has been moved from. The new senders replace the old
        // ones only after all factories have succeeded.
        for (const auto& build : _config.Senders) {
            senders.push_back(build());
        }
    }
    _senders = std::move(senders);
}

PointBuilder VigiloClient::Point(const QString& name) const {
    // A copy, so that one point's tags never reach the next.
    TagMap tags = _config.Tags;
    tags.Add("project", _config.Project);
    return {*this, {.Measurement = "vg." + name, .Tags = tags}};
}

PointBuilder VigiloClient::Error(const QString& type) const {
    return Point("error").Tag("error_type", type).Field("value", 1);
}

void VigiloClient::Send(const Vigilo::Point& point) const {
    for (const Ref<IPointSender>& sender : _senders) {
        sender->Send(point);
    }
}

} // namespace Taleon::Vigilo
