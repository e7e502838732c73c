/*
 * Turns parser errors into findings on the page's rows and answers lookups of characters and
 * labels. Character searches go through the cast in order, skip null entries and return the first
 * match, or null.
 */
#include "editor/script/service/validate/ValidateResult.h"

#include "editor/script/service/validate/UnseenCharacters.h"
#include "engine/characters/model/Character.h"
#include "engine/parser/ParseResult.h"

#include <algorithm>

namespace Taleon::Editor {

QString AnnotationTypeExtensions::GetValue(AnnotationType type) {
    switch (type) {
    case AnnotationType::ERROR: return QStringLiteral("error");
    case AnnotationType::WARNING: return QStringLiteral("warning");
    case AnnotationType::INFO: return QStringLiteral("info");
    }
    throw ArgumentException("undefined type: " + EnumName(type));
}

void ValidateResult::AddParseErrors(const std::vector<ErrorMessage>& errors, const QString& script) {
    // A script that ends in a line feed has an empty last line: "a\nb\n" gives 3.
    const int lastLine = static_cast<int>(script.count(u'\n')) + 1;
    // Found only when a message quotes a character that cannot be seen.
    std::vector<qsizetype> lineStarts;
    for (const ErrorMessage& error : errors) {
        const int line = std::min(error.Row, lastLine);
        AddError(line, error.Message);
        if (!UnseenCharacters::FindFirst(error.Message)) {
            continue;
        }
        // Built once and shared by later errors; the leading 0 keeps it from being empty again.
        // For "ab\ncd" it holds 0 and 3.
        if (lineStarts.empty()) {
            lineStarts.push_back(0);
            for (qsizetype at = script.indexOf(u'\n'); at >= 0; at = script.indexOf(u'\n', at + 1)) {
                lineStarts.push_back(at + 1);
            }
        }
        const qsizetype start = lineStarts.at(std::size_t(std::max(line, 1) - 1));
        const qsizetype end = line < lastLine ? lineStarts.at(std::size_t(line)) - 1 : script.size();
        const QStringView row = QStringView(script).sliced(start, end - start);
        // The clamp lets a column past the row's end search nothing, and the whole row is then
        // tried.
        std::optional<qsizetype> column =
            UnseenCharacters::FindFirst(row, std::clamp<qsizetype>(error.Col, 0, row.size()));
        if (!column) {
            column = UnseenCharacters::FindFirst(row);
        }
        if (column) {
            // The last annotation is still the one added above for this error. Without a match its
            // column stays unset.
            Annotations.back().Column = int(*column);
            Annotations.back().Length = int(UnseenCharacters::UnitsAt(row, *column));
        }
    }
}

Ref<Character> ValidateContext::FindCharacter(const QString& name) const {
    for (const Ref<Character>& character : Characters) {
        if (character && character->Name == name) {
            return character;
        }
    }
    return nullptr;
}

const QStringList& ValidateContext::LabelList() {
    // Labels added after the first call do not reach the list, so `Labels` must be complete by
    // then. Sorting is needed because a QSet has no steady order.
    if (!SortedLabels) {
        SortedLabels = QStringList(Labels.begin(), Labels.end());
        SortedLabels->sort();
    }
    return *SortedLabels;
}

Ref<Character> ValidateContext::FindHero() const {
    for (const Ref<Character>& character : Characters) {
        if (character && character->Hero) {
            return character;
        }
    }
    return nullptr;
}

} // namespace Taleon::Editor
