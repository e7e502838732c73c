#include "engine/parser/VariableCheck.h"

#include "engine/grammar/StoryVisitor.h"
#include "engine/method/InstructionType.h"
#include "platform/json/Json.h"

namespace Taleon {
namespace {

bool IsCommand(const Token& token, QLatin1String name) {
    return token.Type == TokenType::Ident && token.Text.compare(name, Qt::CaseInsensitive) == 0;
}

/// The tokens after the first one, up to the end of its line.
std::span<const Token> ArgumentsOf(std::span<const Token> fromCommand) {
    const auto rest = fromCommand.subspan(1);
    const auto end = std::ranges::find_if(rest, [line = fromCommand.front().Line](const Token& token) {
        return token.Line != line || token.Type == TokenType::CommandEnd;
    });
    return {rest.begin(), end};
}

/// Whether the last argument of a globalGet is its default value, which names no variable.
bool EndsWithDefault(std::span<const Token> arguments) {
    constexpr std::size_t NAMED_ARGUMENT_TOKENS = 3;
    constexpr std::ptrdiff_t DEFAULT_POSITION = 2;
    if (arguments.size() >= NAMED_ARGUMENT_TOKENS) {
        const auto last = arguments.last(NAMED_ARGUMENT_TOKENS);
        if (last[1].Type == TokenType::Assign) {
            return last[0].Text == u"default";
        }
    }
    const std::ptrdiff_t named = std::ranges::count(arguments, TokenType::Assign, &Token::Type);
    return std::ssize(arguments) - 2 * named > DEFAULT_POSITION;
}

void AddGlobalNames(std::span<const Token> fromCommand, QSet<QString>& names) {
    std::span<const Token> arguments = ArgumentsOf(fromCommand);
    const bool isGet = IsCommand(fromCommand.front(), InstructionType::GLOBAL_GET);
    if (isGet ? EndsWithDefault(arguments) : arguments.size() > 1) {
        arguments = arguments.first(arguments.size() - 1);
    }
    for (const Token& argument : arguments) {
        names.insert(StoryVisitor::TrimText(argument.Text));
    }
}

} // namespace

std::vector<ErrorMessage> FindUndefinedVariables(std::span<const Token> tokens,
                                                 const std::vector<ChapterVariables>& chapters) {
    // The names that need no report: those that are defined, and those reported already. An earlier chapter's
    // variables come back from the server in lower camel case, and the game reads a name that it does not hold under
    // its lower camel case: a read of `$SEEN` finds `$seen`, a read of `$seen` does not find `$Seen`.
    QSet<QString> settled;
    for (const ChapterVariables& chapter : chapters) {
        for (const QString& name : chapter.Variables) {
            settled.insert(JsonRules::CamelCase(name));
        }
    }
    const auto isSettled = [&settled](const QString& name) {
        return settled.contains(name) || settled.contains(JsonRules::CamelCase(name));
    };

    std::vector<ErrorMessage> errors;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        const TokenType previous = tokens[i - 1].Type;
        if (previous == TokenType::CommandStart &&
            (IsCommand(token, InstructionType::GLOBAL_GET) || IsCommand(token, InstructionType::GLOBAL_SET))) {
            AddGlobalNames(tokens.subspan(i), settled);
        } else if (token.Type == TokenType::VarName) {
            const QString name = token.Text.sliced(1).toString();
            if (previous != TokenType::Set && !isSettled(name)) {
                errors.push_back({token.Line, token.Column, "Variable '$" + name + "' is not defined."});
            }
            settled.insert(name);
        }
    }
    return errors;
}

} // namespace Taleon
