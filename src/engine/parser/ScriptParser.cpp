/*
 * Turns the text of a chapter into tokens and these into an instruction tree, while one listener
 * collects the errors of both steps. The other entry points build on Parse: ParseAndValidate adds
 * the validator's findings, ParseOrFail throws if there are any errors, and ParseActors uses
 * whatever tree there is. The variable check and the validator run only when a tree exists.
 */
#include "engine/parser/ScriptParser.h"

#include "core/ioc/Injection.h"
#include "core/logging/LoggerFactory.h"
#include "engine/grammar/StoryLexer.h"
#include "engine/grammar/StoryScript.h"
#include "engine/grammar/StoryVisitor.h"
#include "engine/instruction/TextInstruction.h"
#include "engine/parser/ScriptValidator.h"
#include "platform/async/Background.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("ScriptParser");

/// Nobody reads further, and a hostile script could otherwise give one error to every few characters.
constexpr std::size_t MAX_ERRORS = 1'000;

class ScriptErrorListener final : public ISyntaxErrorListener {
public:
    void SyntaxError(int line, int column, const QString& message) override {
        // The limit covers lexer and parser together. Later errors are neither logged nor kept.
        if (_errors.size() >= MAX_ERRORS) {
            return;
        }
        LOG->Info(QString("SyntaxError line = %1, charPositionInLine = %2, message = %3 ")
                      .arg(line)
                      .arg(column)
                      .arg(message));
        _errors.push_back({line, column, message});
    }

    /// The lexer has reported all its errors before the parser's first.
    std::vector<ErrorMessage> TakeInScriptOrder() {
        // Without the sort, a lexer error on row 9 would stand before a parser error on row 2.
        // Errors at the same position keep the order in which they were reported.
        std::ranges::stable_sort(_errors, {}, [](const ErrorMessage& it) { return std::pair(it.Row, it.Col); });
        // Leaves the listener empty, so this has to come after the last step that reports to it.
        return std::move(_errors);
    }

private:
    std::vector<ErrorMessage> _errors;
};

Ref<BlockInstruction> BuildInstructions(StoryScript& parser, int firstLine, ISyntaxErrorListener& listener) {
    auto root = New<BlockInstruction>();
    root->Line = firstLine;
    StoryVisitor visitor;
    // A line that makes no sense is an error on its row, like a syntax error, and the lines after it are still read.
    visitor.ReportTo(listener);
    // Elements are read and added one by one, so parser errors keep arriving until this loop ends.
    while (const ParseNode* element = parser.NextElement()) {
        visitor.AddElement(*root, *element);
    }
    return root;
}

// Needs at least one token, because the root takes its line from the first.
ParseResult ExecVisitor(std::span<const Token> tokens, ScriptErrorListener& listener) {
    StoryScript parser(tokens);
    parser.AddErrorListener(listener);
    try {
        // Values in braces are evaluated from left to right: the tree is built first, and only
        // then are the errors taken. The other order would miss what the parser reports.
        return {BuildInstructions(parser, tokens.front().Line, listener), listener.TakeInScriptOrder()};
    } catch (const StoryVisitException& e) {
        return ParseResult::CreateFailed(e.Line(), e.Message());
    } catch (const Exception& e) {
        // Such a failure may be an effect of syntax errors, and those have rows: look for them in the rest, too.
        parser.Parse();
        // If errors with rows turn up, they are the whole answer and the exception is not logged.
        // Otherwise it is logged and becomes the only error, on row 0.
        if (auto errors = listener.TakeInScriptOrder(); !errors.empty()) {
            return {.Errors = std::move(errors)};
        }
        LOG->Error("script visit failed", e);
        return ParseResult::CreateFailed(0, e.Message());
    }
}

void Append(std::vector<ErrorMessage>& errors, const std::vector<ErrorMessage>& more) {
    errors.insert(errors.end(), more.begin(), more.end());
}

} // namespace

void ScriptParser::Describe(Injections<ScriptParser>& d) {
    d.Inject(&ScriptParser::_memoryLog);
}

ParseResult ScriptParser::Parse(const QString& script,
                                const std::optional<std::vector<ChapterVariables>>& variables) const {
    // Only a script without a single character ends here; one of blanks goes on to the lexer.
    if (script.isEmpty()) {
        return GenerateParseError();
    }
    Mark("Start parse");
    const QString text = script + u'\n';
    ScriptErrorListener listener;

    Mark("Start generating token");
    StoryLexer lexer(text);
    lexer.AddErrorListener(listener);
    // The texts of tokens are views, so the text and the lexer have to live until the variable
    // check has read them.
    const std::vector<Token> tokens = lexer.AllTokens();
    Mark("End generating token");

    ParseResult result = ExecVisitor(tokens, listener);
    if (variables && result.Instruction) {
        Mark("Start generating variables");
        // Appended behind the sorted syntax errors, so the whole list need not be in row order.
        Append(result.Errors, FindUndefinedVariables(tokens, *variables));
        Mark("End generating variables");
    }
    return result;
}

ParseResult ScriptParser::ParseAndValidate(const QString& script) const {
    ParseResult result = Parse(script);
    if (result.Instruction) {
        Append(result.Errors, ScriptValidator::Validate(result.Instruction));
    }
    return result;
}

Ref<BlockInstruction> ScriptParser::ParseOrFail(const QString& script) const {
    const ParseResult result = ParseAndValidate(script);
    if (result.Failed()) {
        throw Exception("Script parse failed:\n" + result.ErrorMessage());
    }
    return result.Instruction;
}

std::optional<OrderedMap<QString, int>> ScriptParser::ParseActors(const QString& script) const {
    // Errors are ignored: with a broken line, the actors of the lines that could be read are still
    // counted.
    const Ref<BlockInstruction> root = Parse(script).Instruction;
    if (!root) {
        return std::nullopt;
    }
    OrderedMap<QString, int> lineCounts;
    root->Walk([&lineCounts](const BaseInstruction& instruction) {
        if (const auto* line = instruction.As<TextInstruction>(); line && !line->Actor.isEmpty()) {
            // The first line of an actor creates the entry, which fixes its place: lines by A, B
            // and A give A 2, then B 1.
            ++lineCounts[line->Actor];
        }
    });
    return lineCounts;
}

Task<ParseResult> ScriptParser::ParseAside(QString script) {
    // The coroutine and the lambda each hold the text by value, so the caller's string may go
    // while the other thread still reads.
    co_return co_await Background::Compute([script] { return ScriptParser().Parse(script); });
}

ParseResult ScriptParser::GenerateParseError() {
    return {.Errors = {{1, 1, "Empty script"}}};
}

void ScriptParser::Mark(const QString& place) const {
    if (_memoryLog) {
        _memoryLog->LogMemory(place);
    }
}

} // namespace Taleon
