/*
 * Turns metric points into InfluxDB line protocol and sends each one over UDP. Format builds the
 * line in the order the protocol demands: measurement, tags, fields, then an optional timestamp.
 */
#include "game/analytics/metrics/InfluxUdp.h"

#include "core/logging/EngineLog.h"

namespace Taleon::Vigilo {
namespace {

constexpr qint64 NANOSECONDS_IN_MS = 1'000'000;

QString Escape(QString text, QStringView specials) {
    for (const QChar special : specials) {
        text.replace(special, QString('\\') + special);
    }
    return text;
}

struct ValueFormatter {
    QString operator()(std::monostate) const { return R"("")"; }
    QString operator()(bool value) const { return value ? "t" : "f"; }
    // The suffix marks an integer, so 42 is written as `42i`; without it the protocol reads a
    // float.
    QString operator()(qint64 value) const { return QString::number(value) + 'i'; }
    QString operator()(float value) const { return Numbers::ToText(value); }
    QString operator()(double value) const { return Numbers::ToText(value); }
    QString operator()(const Decimal& value) const { return value.ToString(); }
    QString operator()(std::chrono::milliseconds value) const { return Numbers::ToText(double(value.count())); }
    QString operator()(const QString& value) const { return '"' + Escape(value, u"\"") + '"'; }
};

} // namespace

QString InfluxSyntax::Format(const Point& point, bool appendTimestamp) {
    QString line = Escape(point.Measurement, u"= ,").replace('.', '_');
    for (const auto& [key, value] : point.Tags) {
        // A collector refuses the whole line for a tag without a value.
        if (!value.isEmpty()) {
            line += ',' + key + '=' + Escape(value, u"= ,\"");
        }
    }
    QStringList fields;
    for (const auto& [key, value] : point.Fields) {
        fields.append(key + '=' + std::visit(ValueFormatter(), value));
    }
    line += ' ' + fields.join(',');
    if (appendTimestamp) {
        // The protocol counts in nanoseconds by default, so 5 ms becomes 5000000.
        line += ' ' + QString::number(point.Timestamp.toMSecsSinceEpoch() * NANOSECONDS_IN_MS);
    }
    return line;
}

void InfluxUdpPointSender::Send(const Point& point) {
    // A failed send is logged and not thrown, so the caller carries on; the point is not sent
    // again.
    if (!_socket.Send(InfluxSyntax::Format(point, false).toUtf8())) {
        EngineLog::Error("The metrics point " + point.Measurement + " could not be sent");
    }
}

} // namespace Taleon::Vigilo
