#include "editor/script/service/validate/ValidateResult.h"

#include "engine/characters/model/Character.h"

namespace Taleon::Editor {

QString AnnotationTypeExtensions::GetValue(AnnotationType type) {
    switch (type) {
    case AnnotationType::ERROR: return QStringLiteral("error");
    case AnnotationType::WARNING: return QStringLiteral("warning");
    case AnnotationType::INFO: return QStringLiteral("info");
    }
    throw ArgumentException("undefined type: " + EnumName(type));
}

Ref<Character> ValidateContext::FindCharacter(const QString& name) const {
    for (const Ref<Character>& character : Characters) {
        if (character && character->Name == name) {
            return character;
        }
    }
    return nullptr;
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
