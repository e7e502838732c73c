/*
 * Feeds the logging settings of an XML document to the router and holds the switches that the
 * logger factory reads. BuiltInXml supplies a document to start with, and Configure applies the
 * "framework" section of the one it is given. AddParam works before and after that, because
 * installing rules leaves the global properties alone.
 */
#include "core/logging/LoggerConfigurator.h"

#include "core/config/Configuration.h"
#include "core/config/XmlExtension.h"
#include "core/logging/LogRouter.h"
#include "platform/base/Numbers.h"

namespace Taleon {
namespace {

constexpr auto SECTION_NAME = "framework";

// A target receives events only if a rule names it; here that is "logstash".
constexpr auto BUILT_IN_XML = R"(<config>
  <stripStackTrace>true</stripStackTrace>
  <production>%1</production>
  <remoteProdLogLevel>INFO</remoteProdLogLevel>
  <activeLogger>framework</activeLogger>
  <framework>
    <targets>
      <target name="logstash" type="Network" address="udp://127.0.0.1:5142"/>
      <target name="console" type="EngineConsoleTarget"/>
    </targets>
    <rules>
      <logger name="*" minlevel="Trace" writeTo="logstash"/>
    </rules>
  </framework>
</config>)";

bool ConfigureFramework(const pugi::xml_node& xml) {
    const pugi::xml_node section = XmlExtension::GetChildNodeByName(xml, SECTION_NAME);
    // A missing section is a null node, whose first child is null as well, so missing and empty
    // are handled alike.
    if (!section.first_child()) {
        return false;
    }
    const QString strip = XmlExtension::InnerText(XmlExtension::GetChildNodeByName(section, "stripStackTrace"));
    // A missing or unreadable value keeps the present setting. A readable one takes effect even if
    // the installation below fails.
    LoggerConfigurator::StripStackTrace = Numbers::TryParseBool(strip).value_or(LoggerConfigurator::StripStackTrace);

    Configuration settings;
    settings.LoadXml(section);
    if (!LogRouter::Instance().Install(settings)) {
        return false;
    }
    LoggerConfigurator::ActiveLogger = LoggerType::FRAMEWORK;
    return true;
}

} // namespace

QString LoggerConfigurator::BuiltInXml() {
    // An unset variable or one that is not a number counts as 0, which gives "false".
    return QString(BUILT_IN_XML).arg(qEnvironmentVariableIntValue("TALEON_PRODUCTION") != 0 ? "true" : "false");
}

bool LoggerConfigurator::Configure(const pugi::xml_node& xml, LoggerType loggerType) {
    return loggerType == LoggerType::FRAMEWORK && ConfigureFramework(xml);
}

void LoggerConfigurator::AddParam(const QString& key, const QString& value) {
    if (ActiveLogger == LoggerType::FRAMEWORK) {
        LogRouter::Instance().SetGlobalProperty(key, value);
    }
}

} // namespace Taleon
