#include "engine/parser/ScriptParser.h"

#include "core/logging/LoggerFactory.h"
#include "engine/grammar/StoryLexer.h"
#include "engine/grammar/StoryScript.h"
#include "engine/grammar/StoryVisitor.h"
#include "engine/instruction/TextInstruction.h"
#include "engine/parser/ScriptValidator.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("ScriptParser");

class ScriptErrorListener final : public ISyntaxErrorListener {
public:
    std::vector<ErrorMessage> Errors;

    void SyntaxError(int line, int column, const QString& message) override {
        LOG->Info(QString("SyntaxError line = %1, charPositionInLine = %2, message = %3 ")
                      .arg(line)
                      .arg(column)
                      .arg(message));
        Errors.push_back({line, column, message});
    }
};

ParseResult ExecVisitor(const ParseContext& tree, std::vector<ErrorMessage> syntaxErrors) {
    try {
        return {StoryVisitor().Build(tree), std::move(syntaxErrors)};
    } catch (const StoryVisitException& e) {
        return ParseResult::CreateFailed(e.Line(), e.Message());
    } catch (const Exception& e) {
        // What fails in a repaired tree is most likely an effect of the syntax errors, and they have rows.
        if (!syntaxErrors.empty()) {
            return {.Errors = std::move(syntaxErrors)};
        }
        LOG->Error("script visit failed", e);
        return ParseResult::CreateFailed(0, e.Message());
    }
}

void Append(std::vector<ErrorMessage>& errors, const std::vector<ErrorMessage>& more) {
    errors.insert(errors.end(), more.begin(), more.end());
}

} // namespace

ParseResult ScriptParser::Parse(const QString& script,
                                const std::optional<std::vector<ChapterVariables>>& variables) const {
    if (script.isEmpty()) {
        return GenerateParseError();
    }
    Mark("Start parse");
    const QString text = script + u'\n';
    ScriptErrorListener listener;

    Mark("Start generating token");
    StoryLexer lexer(text);
    lexer.AddErrorListener(listener);
    const std::vector<Token> tokens = lexer.AllTokens();
    Mark("End generating token");

    StoryScript parser(tokens);
    parser.AddErrorListener(listener);
    const ParseContext& tree = parser.Parse();
    std::ranges::stable_sort(listener.Errors, {}, [](const ErrorMessage& it) { return std::pair(it.Row, it.Col); });

    ParseResult result = ExecVisitor(tree, std::move(listener.Errors));
    if (variables && result.Instruction) {
        Mark("Start generating variables");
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
    const Ref<BlockInstruction> root = Parse(script).Instruction;
    if (!root) {
        return std::nullopt;
    }
    OrderedMap<QString, int> lineCounts;
    root->Walk([&lineCounts](const BaseInstruction& instruction) {
        if (const auto* line = instruction.As<TextInstruction>(); line && !line->Actor.isEmpty()) {
            ++lineCounts[line->Actor];
        }
    });
    return lineCounts;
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
