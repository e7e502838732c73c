#pragma once

#include "engine/model/ChoiceType.h"
#include "platform/base/Members.h"
#include "platform/base/Ref.h"

#include <vector>

namespace Taleon {

/// One offered answer of a choice, with its parameters and gates evaluated.
struct ChoiceOptionModel {
    static constexpr int DEFAULT_PAN = 50;

    int Id = 0;    ///< Position among all options, hidden ones included; what `StoryEngine::Choose` takes.
    int Index = 0; ///< Position among the offered options.
    QString Text;
    QString Appearance;
    QString Clothes;
    int Price = 0;
    QString Product;
    bool IsRecalculated = false; ///< With a price of 0, shown as already bought.
    QString Title;
    QString Description;
    QString Actor;
    int Pan = DEFAULT_PAN;
    bool IsAd = false;
    ChoiceType Type = ChoiceType::TEXT;
    QString Key;
    bool RelationActive = true;
    QString RelationActor;
    QString RelationType;
    bool PropActive = true;
    QString PropType;
    int PropCount = 0;
    bool UsedOffer = false; ///< A book offer's discount is part of `Price`.
    int ChoiceId = 0;
    QString ChoiceStringId;
    QString ChoiceKey;

    static constexpr auto FIELDS = Fields(
        FIELD(Id), FIELD(Index), FIELD(Text), FIELD(Appearance), FIELD(Clothes), FIELD(Price), FIELD(Product),
        FIELD(IsRecalculated), FIELD(Title), FIELD(Description), FIELD(Actor), FIELD(Pan), FIELD(IsAd), FIELD(Type),
        FIELD(Key), FIELD(RelationActive), FIELD(RelationActor), FIELD(RelationType), FIELD(PropActive),
        FIELD(PropType), FIELD(PropCount), FIELD(UsedOffer), FIELD(ChoiceId), FIELD(ChoiceStringId), FIELD(ChoiceKey));
};

/// A choice as the listener is asked to show it.
struct ChoiceModel {
    int Id = 0;
    QString Text;
    QString Key;
    QString ChoiceId; ///< The key under which the answer is stored.
    std::vector<Ref<ChoiceOptionModel>> Options;
    ChoiceType Type = ChoiceType::TEXT;

    static constexpr auto FIELDS =
        Fields(FIELD(Id), FIELD(Text), FIELD(Key), FIELD(ChoiceId), FIELD(Options), FIELD(Type));

    /// Stamps the option with this choice's ids, so set those first.
    void AddOption(Ref<ChoiceOptionModel> option) {
        option->ChoiceId = Id;
        option->ChoiceStringId = ChoiceId;
        option->ChoiceKey = Key;
        option->Index = static_cast<int>(Options.size());
        Options.push_back(std::move(option));
    }
};

} // namespace Taleon
