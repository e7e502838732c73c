#pragma once

#include "core/ioc/Injection.h"
#include "game/story/player/StoryStage.h"
#include "platform/async/Task.h"

namespace Taleon {

class GameBookOfferService;
struct ChoiceModel;
struct ChoiceOptionModel;

/// Prices a choice and hands it to the choice view; then puts the answer on, saves, and tells the interpreter.
class ChoiceFlow final : public StoryControllerPart {
public:
    using StoryControllerPart::StoryControllerPart;

    static void Describe(Injections<ChoiceFlow>& d);

    /// A rebuild offers the same choice again, at the prices that it already has.
    Task<> CreateChoice(Ref<ChoiceModel> choice, bool isRebuild);

private:
    void Awake() override;
    void FillWardrobe(const ChoiceModel& choice) const;
    Task<> UseOfferOnOptionPrices(Ref<ChoiceModel> choice);
    void Show(const Ref<ChoiceModel>& choice) const;
    Task<> OnChoiceSelected(Ref<ChoiceOptionModel> option);
    void PutOn(const ChoiceOptionModel& option) const;
    void PutOnClothes(const QString& actor, const QString& key) const;
    void ChangeHeroRace(const QString& appearance) const;

    Ref<GameBookOfferService> _bookOfferService;
};

} // namespace Taleon
