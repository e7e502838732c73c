/*
 * Splits a typed line into a name and arguments, checks their number and runs the matching
 * handler; mistakes are answered in the EngineLog.
 */
#include "game/app/admin/ConsoleCommands.h"

#include "core/logging/EngineLog.h"
#include "platform/base/Exception.h"
#include <QProcess>

namespace Taleon {

void ConsoleCommands::Execute(const QString& line) const {
    QStringList words = QProcess::splitCommand(line);
    if (words.isEmpty()) {
        return;
    }
    EngineLog::Info("> " + line);
    // Only the typed name is lower-cased, so commands must be registered in lower case to be
    // found.
    const QString name = words.takeFirst().toLower();
    const Command* command = _commands.Find(name);
    if (name == "help") {
        ListCommands();
    } else if (!command) {
        EngineLog::Warn("There is no command '" + name + "'. Type 'help' for a list.");
    } else if (words.size() != command->ArgumentCount) {
        EngineLog::Warn(
            QString("'%1' takes %2 argument(s): %3").arg(name, QString::number(command->ArgumentCount), command->Help));
    } else {
        // Arguments are converted before the handler is called, so a word that is no integer stops
        // the command before it acts.
        try {
            command->Run(words);
        } catch (const FormatException& failure) {
            EngineLog::Warn(failure.Message() + ' ' + command->Help);
        }
    }
}

void ConsoleCommands::ListCommands() const {
    QStringList lines{"Commands:"};
    for (const auto& [name, command] : _commands) {
        lines += command.Help.startsWith('[') ? command.Help : '[' + name + "] " + command.Help;
    }
    EngineLog::Info(lines.join('\n'));
}

} // namespace Taleon
