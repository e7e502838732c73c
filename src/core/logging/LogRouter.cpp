/*
 * Turns a logger section into targets and rules, and answers for each write which targets get it.
 * A logger first calls TargetsFor and, if there are any, builds the event and passes both to
 * Write. The mutex guards the rules, taps and global properties, but is never held while a target
 * writes. Targets are shared, so a list already handed out stays usable when Install replaces the
 * rules.
 */
#include "core/logging/LogRouter.h"

#include "core/config/Configuration.h"

namespace Taleon {
namespace {

std::vector<Ref<Configuration>> Sections(const Configuration& config, const QString& key) {
    std::vector<Ref<Configuration>> sections;
    for (const ConfigValue& item : config.GetList(key)) {
        // An item that is a plain value has no tree and is skipped.
        if (Ref<Configuration> section = item.AsTree()) {
            sections.push_back(std::move(section));
        }
    }
    return sections;
}

std::shared_ptr<LogTarget> MakeTarget(const Configuration& target) {
    const QString type = target.GetString("type");
    if (type == "EngineConsoleTarget") {
        return std::make_shared<EngineConsoleTarget>();
    }
    if (type != "Network") {
        return nullptr;
    }

    OrderedMap<QString, QString> attributes;
    for (const Ref<Configuration>& attribute : Sections(target, "attribute")) {
        // When a name occurs twice, the last value wins.
        attributes[attribute->GetString("name")] = attribute->GetString("value");
    }
    try {
        return std::make_shared<NetworkTarget>(QUrl(target.GetString("address")), attributes);
    } catch (const std::exception& e) {
        qWarning("Log target left out: %s", e.what());
        // Null makes Install skip this target only; the others are still installed.
        return nullptr;
    }
}

} // namespace

LogRouter& LogRouter::Instance() {
    // Never destroyed: destructors of other statics may still log.
    static auto* const instance = new LogRouter;
    return *instance;
}

bool LogRouter::Install(const Configuration& section) {
    QHash<QString, std::shared_ptr<LogTarget>> targets;
    for (const Ref<Configuration>& settings : Sections(section, "targets.target")) {
        if (auto target = MakeTarget(*settings)) {
            targets.insert(settings->GetString("name"), target);
        }
    }

    std::vector<Rule> rules;
    for (const Ref<Configuration>& settings : Sections(section, "rules.logger")) {
        // A rule without a name fits all loggers, and one without levels takes TRACE to ERROR. The
        // pattern has to fit the whole name: "Book*" fits "BookService" but not "MyBook".
        Rule rule{QRegularExpression::fromWildcard(settings->GetString("name", "*"), Qt::CaseSensitive),
                  settings->TryGetEnum<LogLevel>("minlevel").value_or(LogLevel::TRACE),
                  settings->TryGetEnum<LogLevel>("maxlevel").value_or(LogLevel::ERROR),
                  {}};
        for (const QString& name : settings->GetStringAsList("writeTo")) {
            // Names of undefined or rejected targets are ignored, so a rule may end up writing
            // nowhere.
            if (targets.contains(name)) {
                rule.WriteTo.push_back(targets[name]);
            }
        }
        rules.push_back(std::move(rule));
    }

    // Everything is built before the lock is taken, so other threads see either the old rules or
    // the new ones. The rules are replaced even when the result is false, while taps and global
    // properties stay.
    const std::scoped_lock lock(_mutex);
    _rules = std::move(rules);
    return !targets.isEmpty();
}

void LogRouter::Reset() {
    const std::scoped_lock lock(_mutex);
    // Taps stay registered, as they belong to their owners.
    _rules.clear();
    _globalProperties = {};
}

void LogRouter::SetGlobalProperty(const QString& key, const QString& value) {
    const std::scoped_lock lock(_mutex);
    _globalProperties[key] = value;
}

void LogRouter::AddTap(const std::shared_ptr<LogTarget>& tap) {
    const std::scoped_lock lock(_mutex);
    // The list holds weak pointers, and those whose target is gone are dropped here.
    std::erase_if(_taps, [](const auto& earlier) { return earlier.expired(); });
    _taps.push_back(tap);
}

LogRouter::Targets LogRouter::TargetsFor(const QString& loggerName, LogLevel level) {
    const std::scoped_lock lock(_mutex);
    Targets targets;
    for (const Rule& rule : _rules) {
        if (level >= rule.MinLevel && level <= rule.MaxLevel && rule.LoggerNames.match(loggerName).hasMatch()) {
            // Duplicates are kept: a target named by two matching rules gets the event twice.
            targets.insert(targets.end(), rule.WriteTo.begin(), rule.WriteTo.end());
        }
    }
    for (const auto& tap : _taps) {
        if (auto target = tap.lock()) {
            targets.push_back(std::move(target));
        }
    }
    return targets;
}

void LogRouter::Write(const LogEvent& event, const Targets& targets) {
    std::unique_lock lock(_mutex);
    const OrderedMap<QString, QString> globalProperties = _globalProperties;
    // Targets work on a copy after the unlock. A slow one does not hold up other threads, and one
    // that logs by itself does not deadlock on this mutex.
    lock.unlock();
    for (const auto& target : targets) {
        target->Write(event, globalProperties);
    }
}

} // namespace Taleon
