#pragma once

#include "platform/base/Numbers.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {

/// The commands of the administrators' console. Arguments are separated by blanks, and may stand in double quotes.
class ConsoleCommands {
public:
    /// The handler's parameters are integers and texts. It may return a Task, which nobody awaits.
    template <class Result, class... Parameters>
    void Add(const QString& name, const QString& help, Result (*handler)(Parameters...)) {
        _commands[name] = {help, sizeof...(Parameters), [handler](const QStringList& words) {
                               [[maybe_unused]] qsizetype next = 0;
                               std::apply(handler, std::tuple<std::decay_t<Parameters>...>{
                                                       Convert<std::decay_t<Parameters>>(words.at(next++))...});
                           }};
    }

    /// What is wrong with the line goes to the EngineLog. "help" lists the commands.
    void Execute(const QString& line) const;

private:
    struct Command {
        QString Help;
        qsizetype ArgumentCount = 0;
        std::function<void(const QStringList&)> Run;
    };

    template <class T>
    static T Convert(const QString& word) {
        if constexpr (std::is_same_v<T, int>) {
            return Numbers::ParseInt(word);
        } else {
            return word;
        }
    }

    void ListCommands() const;

    OrderedMap<QString, Command> _commands;
};

} // namespace Taleon
