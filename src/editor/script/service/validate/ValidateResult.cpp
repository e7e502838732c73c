#include "editor/script/service/validate/ValidateResult.h"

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
    const int lastLine = static_cast<int>(script.count(u'\n')) + 1;
    for (const ErrorMessage& error : errors) {
        AddError(std::min(error.Row, lastLine), error.Message);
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
