#pragma once

#include "core/logging/LogTargets.h"

namespace Taleon {

class Configuration;

/// Holds the installed rules and the global properties, and takes each event to the targets that its rules name.
/// Until a configuration is installed, events reach only the taps. Safe to use from any thread.
class LogRouter {
public:
    using Targets = std::vector<std::shared_ptr<LogTarget>>;

    static LogRouter& Instance();

    /// Replaces all rules by those of a logger section, whose settings may be attributes or child elements:
    ///     <targets><target name="console" type="EngineConsoleTarget"/>
    ///              <target name="logstash" type="Network" address="udp://host:5142"/></targets>
    ///     <rules><logger name="*" minlevel="Info" writeTo="console,logstash"/></rules>
    /// False when the section defines no usable target.
    bool Install(const Configuration& section);
    /// Forgets the rules and the global properties.
    void Reset();
    void SetGlobalProperty(const QString& key, const QString& value);

    /// A tap gets every event, whatever the rules say, for as long as its owner keeps it alive.
    void AddTap(const std::shared_ptr<LogTarget>& tap);

    Targets TargetsFor(const QString& loggerName, LogLevel level);
    void Write(const LogEvent& event, const Targets& targets);

private:
    struct Rule {
        QRegularExpression LoggerNames;
        LogLevel MinLevel;
        LogLevel MaxLevel;
        Targets WriteTo;
    };

    std::mutex _mutex;
    std::vector<Rule> _rules;
    std::vector<std::weak_ptr<LogTarget>> _taps;
    OrderedMap<QString, QString> _globalProperties;
};

} // namespace Taleon
