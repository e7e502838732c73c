#pragma once

#include "platform/base/Numbers.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Ref.h"

/// The in-house metrics client: each measurement goes to the collector at once, and nothing is queued or repeated.
namespace Taleon::Vigilo {

using FieldValue =
    std::variant<std::monostate, bool, qint64, float, double, Decimal, std::chrono::milliseconds, QString>;
using TagMap = OrderedMap<QString, QString>;

struct Point {
    QString Measurement;
    OrderedMap<QString, FieldValue> Fields;
    TagMap Tags;
    QDateTime Timestamp;
};

class IPointSender {
public:
    virtual ~IPointSender() = default;

    /// Never fails.
    virtual void Send(const Point& point) = 0;
};

struct VigiloClientConfig {
    /// An inactive client builds no sender.
    bool Active = true;
    QString Project;
    /// Every point carries these, and then "project".
    TagMap Tags;
    std::vector<std::function<Ref<IPointSender>()>> Senders;
};

class VigiloClient;

/// Collects one point: `client.Point("bundle.speed").Field("value", 850).Send()`. It must not outlive its client.
class PointBuilder {
public:
    PointBuilder(const VigiloClient& client, Point point) : _client(client), _point(std::move(point)) {}

    PointBuilder& Tag(const QString& tag, const QString& value);
    PointBuilder& Field(const QString& field, FieldValue value);
    PointBuilder& Message(const QString& message) { return Field("message", message); }
    Point Build() const;
    void Send() const;

private:
    const VigiloClient& _client;
    Point _point;
};

class VigiloClient {
public:
    /// Builds the senders. When one cannot be built, the failure passes on and the client has none.
    void Configure(VigiloClientConfig config);

    PointBuilder Point(const QString& name) const;
    PointBuilder Error(const QString& type) const;
    void Send(const Vigilo::Point& point) const;

private:
    VigiloClientConfig _config;
    std::vector<Ref<IPointSender>> _senders;
};

} // namespace Taleon::Vigilo
