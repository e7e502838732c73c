#pragma once

#include "editor/script/model/TextOptionType.h"
#include "editor/script/model/instructions/OptionInstruction.h"

namespace Taleon::Editor {

/// "*option": a text answer, free, paid, shown after an ad, or gated by a property or a relation.
class TextOptionInstruction final : public OptionInstruction {
public:
    static constexpr auto NO_MATTER_RELATION = "none";

    TextOptionType OptionType = TextOptionType::FREE;
    QString PropType;
    QString PropLogicOperator; ///< The lower-cased name of a ComparisonOperatorType.
    QString PropValue;
    QString RelationName;
    QString RelationLogicOperator;
    QString RelationValue;
    QString RelationType; ///< A lower-cased relation type, or "none" for any.

    /// Throws FormatException when a named value is the text "prop" or "relation".
    TextOptionInstruction(QString itemId, const CallParameters& parameters);
    QString ToString() const override;

private:
    void InitPropVariables(const CallParameters& parameters);
    void InitRelationVariables(const CallParameters& parameters);
    void ParseChoiceType();
};

class ItemOptionInstruction final : public OptionInstruction {
public:
    QString Title;

    ItemOptionInstruction(QString itemId, const CallParameters& parameters);
    QString ToString() const override;
};

/// An answer that names a look of the hero and only sells it: "*hairOption" and "*heroOption".
class HeroLookOptionInstruction : public OptionInstruction {
public:
    HeroLookOptionInstruction(QString type, QString itemId, const CallParameters& parameters);
    QString ToString() const override;
};

class HairOptionInstruction final : public HeroLookOptionInstruction {
public:
    HairOptionInstruction(QString itemId, const CallParameters& parameters)
        : HeroLookOptionInstruction("hairOption", std::move(itemId), parameters) {}
};

class ClothesOptionInstruction final : public OptionInstruction {
public:
    QString Title;
    QString Description;
    QString Actor;

    ClothesOptionInstruction(QString itemId, const CallParameters& parameters);
    QString ToString() const override;
};

class BackgroundOptionInstruction final : public OptionInstruction {
public:
    QString Title;
    QString Description;
    /// -1 when the line has none: the player then centres the background.
    ScriptInt Pan = -1;

    BackgroundOptionInstruction(QString itemId, const CallParameters& parameters);
    QString ToString() const override;
};

class ActorOptionInstruction final : public OptionInstruction {
public:
    QString Actor;

    ActorOptionInstruction(QString itemId, const CallParameters& parameters);
    QString ToString() const override;
};

class AccessoriesOptionInstruction final : public OptionInstruction {
public:
    QString TypeAccessories;
    QString Title;
    QString Description;

    AccessoriesOptionInstruction(QString itemId, const CallParameters& parameters);
    QString ToString() const override;
};

class HeroOptionInstruction final : public HeroLookOptionInstruction {
public:
    HeroOptionInstruction(QString itemId, const CallParameters& parameters)
        : HeroLookOptionInstruction("heroOption", std::move(itemId), parameters) {}
};

/// Its option text is always rebuilt from the actor and the two preset names.
class CharacterOptionInstruction final : public OptionInstruction {
public:
    static constexpr auto EMPTY = "empty";

    mutable QString Appearance;
    mutable QString Clothes;
    QString Actor;
    QString Title;
    QString Description;

    CharacterOptionInstruction(QString itemId, const CallParameters& parameters);
    /// Also sets an empty preset name to "empty".
    QString ToString() const override;
};

} // namespace Taleon::Editor
