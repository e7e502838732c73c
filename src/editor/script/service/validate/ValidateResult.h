#pragma once

#include "platform/base/Enums.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Ref.h"

#include <QSet>
#include <QStringList>
#include <optional>
#include <vector>

namespace Taleon {
class AssetDescriptorAccess;
class BaseInstruction;
struct Character;
class CharacterDescriptorAccess;
struct ErrorMessage;
class StoryEngine;
} // namespace Taleon

namespace Taleon::Editor {

enum class AnnotationType { ERROR, WARNING, INFO };
ENUM_TABLE(AnnotationType, ERROR, WARNING, INFO)

namespace AnnotationTypeExtensions {
/// "error", "warning" or "info", as the code page expects; ArgumentException for any other value.
QString GetValue(AnnotationType type);
} // namespace AnnotationTypeExtensions

/// What a finding names, by the words of its shown text ("label" for ":label:").
using FindingWords = OrderedMap<QString, QString>;

/// One finding, on a row of the code page (from 0).
struct RowAnnotation {
    QString Text;
    int Line = 0;
    AnnotationType Type = AnnotationType::ERROR;
    FindingWords Words;
    /// Where the character that cannot be seen, which the finding names, stands on its row: in UTF-16 units from 0,
    /// and how many units it takes.
    std::optional<int> Column;
    int Length = 0;

    static RowAnnotation Error(int line, const QString& text, FindingWords words = {}) {
        return {text, line, AnnotationType::ERROR, std::move(words)};
    }
    static RowAnnotation Warning(int line, const QString& text, FindingWords words = {}) {
        return {text, line, AnnotationType::WARNING, std::move(words)};
    }
    static RowAnnotation Message(int line, const QString& text) { return {text, line, AnnotationType::INFO, {}}; }
};

/// The findings of one check. The Add operations take the script's line, from 1.
struct ValidateResult {
    std::vector<RowAnnotation> Annotations; ///< Errors and warnings, in the order found.
    std::vector<RowAnnotation> Messages;    ///< Notes.

    void AddError(int line, const QString& message, FindingWords words = {}) {
        Annotations.push_back(RowAnnotation::Error(line - 1, message, std::move(words)));
    }
    void AddWarning(int line, const QString& message, FindingWords words = {}) {
        Annotations.push_back(RowAnnotation::Warning(line - 1, message, std::move(words)));
    }
    void AddMessage(int line, const QString& message) { Messages.push_back(RowAnnotation::Message(line - 1, message)); }
    /// The parser's errors, each on its line; one at the end of the input (a missing "*end") is on the script's last
    /// line, where the author can see it and go to it. One that quotes a character that cannot be seen marks where
    /// it stands.
    void AddParseErrors(const std::vector<ErrorMessage>& errors, const QString& script);

    /// Warnings fail it too.
    bool Failed() const { return !Annotations.empty(); }
    bool Notified() const { return !Messages.empty(); }
};

/// What the validators consult.
struct ValidateContext {
    Ref<AssetDescriptorAccess> AssetDescriptors;
    Ref<CharacterDescriptorAccess> CharacterDescriptors;
    /// Built on the parsed script and never run: it evaluates parameters.
    Ref<StoryEngine> Engine;
    QSet<QString> Labels;
    std::vector<Ref<Character>> Characters;

    /// The labels in a steady order, for the guesses at a misspelt one; made at the first call.
    const QStringList& LabelList();

    Ref<Character> FindCharacter(const QString& name) const;
    Ref<Character> FindActor(const QString& name) const { return FindCharacter(name); }
    bool ContainsCharacter(const QString& name) const { return bool(FindCharacter(name)); }
    Ref<Character> FindHero() const;

    /// What `LabelList` made.
    std::optional<QStringList> SortedLabels = std::nullopt;
};

/// Checks one instruction of the parsed script and adds what it finds.
class IInstructionValidator {
public:
    virtual ~IInstructionValidator() = default;
    virtual void Validate(BaseInstruction& instruction, ValidateContext& ctx, ValidateResult& result) = 0;
};

} // namespace Taleon::Editor
