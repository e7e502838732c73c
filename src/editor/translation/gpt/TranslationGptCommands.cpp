/*
 * Describes runs of the outside tool as command values and starts nothing itself. The two pipeline
 * commands share one helper that sets program, log file, detachment and environment, while the
 * presence probe sets neither a log nor detachment. The caller adds its callbacks before running
 * them.
 */
#include "editor/translation/gpt/TranslationGptCommands.h"

namespace Taleon::Editor::TranslationGptCommands {
namespace {

constexpr auto DEBIAN_NODE_MODULES = "/usr/share/nodejs:/usr/lib/nodejs";

QString EntryFile(const QString& toolFolder) {
    return toolFolder + u'/' + ENTRY_FILE;
}

CommanderUtils::Command ToolRun(QStringList arguments, const QString& logPath) {
    CommanderUtils::Command command;
    command.Program = "ts-node";
    command.Arguments = std::move(arguments);
    command.LogFile = logPath;
    command.Detached = true;
    command.Environment = ToolEnvironment();
    return command;
}

} // namespace

QStringList ToolEnvironment() {
    const QString current = qEnvironmentVariable("NODE_PATH");
    // Node.js searches the folders in order, so those already set win over Debian's: "/opt/m"
    // becomes "/opt/m:/usr/share/nodejs:/usr/lib/nodejs". The empty case is separate to avoid a
    // leading colon.
    return {"NODE_PATH=" + (current.isEmpty() ? QString(DEBIAN_NODE_MODULES) : current + u':' + DEBIAN_NODE_MODULES)};
}

CommanderUtils::Command Presence(const QString& name) {
    CommanderUtils::Command command;
    command.Program = name;
    command.Arguments = {"-v"};
    command.Environment = ToolEnvironment();
    return command;
}

CommanderUtils::Command Terms(const QString& toolFolder, const QString& lang, const QString& glossaryPath,
                              const QStringList& episodePaths, const QString& logPath) {
    // The episode paths come last because their number varies.
    return ToolRun(QStringList{EntryFile(toolFolder), "terms", SOURCE_LANG, lang, glossaryPath} + episodePaths,
                   logPath);
}

CommanderUtils::Command Translate(const QString& toolFolder, const QString& lang, const QString& episodePath,
                                  const QString& glossaryPath, const QString& context, const QString& logPath) {
    return ToolRun(
        {EntryFile(toolFolder), "translate", SOURCE_LANG, lang, episodePath, "-g", glossaryPath, "-c", context},
        logPath);
}

} // namespace Taleon::Editor::TranslationGptCommands
