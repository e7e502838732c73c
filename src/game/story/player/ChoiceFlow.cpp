/*
 * Presents a choice from the script and carries the reader's pick back to the engine. CreateChoice
 * holds the taps, registers wardrobe items, applies a book offer to the prices and shows the view
 * that suits the type. The view reports through OnChoiceSelected, which dresses the character,
 * saves, releases the taps and tells the engine. The taps therefore stay held from one method to
 * the other.
 */
#include "game/story/player/ChoiceFlow.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "engine/StoryEngine.h"
#include "engine/model/ChoiceModel.h"
#include "game/store/bookoffer/GameBookOfferService.h"
#include "game/story/choices/ChoiceView.h"
#include "game/story/context/InventoryService.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/model/ActorNames.h"
#include "game/story/model/StoryParams.h"
#include "game/story/player/StoryController.h"
#include "platform/async/FrameClock.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("StoryController");

/// Everything that the reader sees of the choice, a line for each text.
QString TextOf(const ChoiceModel& choice) {
    QStringList lines;
    for (const Ref<ChoiceOptionModel>& option : choice.Options) {
        lines << option->Title << option->Description;
    }
    // Options without a title or description leave no blank lines. The choice's own text is added
    // after this, so it stays the first line even when empty.
    lines.removeAll(QString());
    lines.prepend(choice.Text);
    // For wardrobe types the option's Text is an item key and not something to read, so only text
    // choices add it.
    if (choice.Type == ChoiceType::TEXT) {
        for (const Ref<ChoiceOptionModel>& option : choice.Options) {
            lines << option->Text;
        }
    }
    return lines.join('\n');
}

void UseOffer(const BookOffer& offer, ChoiceOptionModel& option) {
    const int fullPrice = option.Price;
    // A free option does not count as using the offer, and a flag that is already set stays set. A
    // price of 20 cut to 15 sets both flags; one that stays at 20 sets only UsedOffer.
    option.UsedOffer |= fullPrice != 0;
    option.Price = offer.DiscountedPrice(fullPrice);
    option.IsRecalculated = option.Price != fullPrice;
}

} // namespace

void ChoiceFlow::Describe(Injections<ChoiceFlow>& d) {
    d.Inject(&ChoiceFlow::_bookOfferService);
}

void ChoiceFlow::Awake() {
    AppContext::Inject(*this);
    _stage.Choices->OnChoiceSelected.Subscribe(this, &ChoiceFlow::OnChoiceSelected);
}

Task<> ChoiceFlow::CreateChoice(Ref<ChoiceModel> choice, bool isRebuild) {
    _stage.Controller->HoldTaps();
    _stage.Controller->LastTextFromStory = TextOf(*choice);
    if (ChoiceTypeExtensions::IsInventoryItem(choice->Type)) {
        // Runs before the offer, so the inventory receives the prices as they stand before any
        // discount.
        FillWardrobe(*choice);
    }
    // UseOffer overwrites Price, so running it again on the same options would discount a
    // discounted price. A rebuild therefore skips it.
    if (!isRebuild && !_stage.Params->IsEditor) {
        co_await UseOfferOnOptionPrices(choice);
    }
    // The wait for the offer may outlast the controller, and its views must not be touched then.
    if (!IsDestroyed()) {
        Show(choice);
    }
}

void ChoiceFlow::FillWardrobe(const ChoiceModel& choice) const {
    const bool namesOwner = choice.Type == ChoiceType::CLOTHES || choice.Type == ChoiceType::ACTOR;
    // The first option names the owner for the whole choice, so a clothes or actor choice needs at
    // least one option.
    const QString owner = ActorNames::OrHero(namesOwner ? choice.Options.front()->Actor : QString());
    for (const Ref<ChoiceOptionModel>& option : choice.Options) {
        _stage.Inventory->AddItem(owner, option->Text, option->Product, option->Price,
                                  ChoiceTypeExtensions::IsHair(choice.Type));
    }
}

Task<> ChoiceFlow::UseOfferOnOptionPrices(Ref<ChoiceModel> choice) {
    const auto kind = ChoiceTypeExtensions::IsInventoryItem(choice->Type) ? BookOfferChoiceType::INVENTORY
                                                                          : BookOfferChoiceType::CHOICE;
    try {
        // No offer leaves the prices alone, and so does a failed request, so the choice is shown
        // either way.
        if (const Ref<BookOffer> offer = co_await _bookOfferService->GetDiamondsOffer(kind, _stage.Params->BookId)) {
            for (const Ref<ChoiceOptionModel>& option : choice->Options) {
                UseOffer(*offer, *option);
            }
        }
    } catch (const Exception& e) {
        LOG->Warn("book offer not loaded, the choice keeps the script's prices", e);
    }
}

void ChoiceFlow::Show(const Ref<ChoiceModel>& choice) const {
    if (ChoiceTypeExtensions::IsPentaChoicable(choice->Type)) {
        _stage.Choices->CreateVisualChoice(choice).Forget();
    } else if (ChoiceTypeExtensions::IsCarouselChoicable(choice->Type)) {
        _stage.Choices->CreateCarouselChoice(choice).Forget();
    } else {
        // Only the plain choice takes the pending emotion; the two picture views above don't ask
        // for it.
        _stage.Choices->CreateChoice(choice, _stage.Controller->TakeNextEmotion());
    }
}

Task<> ChoiceFlow::OnChoiceSelected(Ref<ChoiceOptionModel> option) {
    // The item goes on before the save, so that progress is saved with the pick already worn.
    PutOn(*option);
    _stage.Controller->SaveProgress();
    // The choice closes before what follows it shows.
    co_await NextFrame(DestroyToken());
    // Pairs with HoldTaps in CreateChoice. It comes before Choose so that it can't undo a hold
    // made by the step that follows.
    _stage.Controller->ReleaseTaps();
    _stage.Engine->Choose(option->ChoiceStringId, option->Id);
}

void ChoiceFlow::PutOn(const ChoiceOptionModel& option) const {
    const QString actor = ActorNames::OrHero(option.Actor);
    switch (option.Type) {
    case ChoiceType::HAIR: return _stage.Inventory->PutOn(actor, InventoryItemType::HAIR, option.Text);
    case ChoiceType::CLOTHES: return PutOnClothes(actor, option.Text);
    case ChoiceType::ACTOR: return _stage.Inventory->PutOn(actor, InventoryItemType::ALL_APPEARANCE, option.Text);
    case ChoiceType::HERO:
        // A hero pick changes the head and then the race that belongs to that appearance, so both
        // have to stay together.
        _stage.Inventory->PutOnWithReplace(actor, InventoryItemType::HEAD, option.Text);
        return ChangeHeroRace(option.Text);
    case ChoiceType::ACCESSORIES: return _stage.Inventory->PutOnAccessory(actor, option.Text);
    // The remaining types, text choices among them, have nothing to wear.
    default: return;
    }
}

// A custom character is drawn whole, so each of its outfits is an appearance.
void ChoiceFlow::PutOnClothes(const QString& actor, const QString& key) const {
    if (const Ref<StoryCharacter> found = _stage.Characters->GetCharacter(actor);
        found && found->Character->IsCustom()) {
        _stage.Characters->ChangeAppearance(actor, key);
        _stage.Inventory->Lock(actor);
    } else {
        _stage.Inventory->PutOn(
            actor, actor == ActorNames::HERO ? InventoryItemType::CLOTHES : InventoryItemType::ALL_CLOTHES, key);
    }
}

void ChoiceFlow::ChangeHeroRace(const QString& appearance) const {
    const Ref<StoryCharacter> hero = _stage.Characters->GetCharacter(ActorNames::HERO);
    // With no hero, or no preset for this appearance, the race in the state stays as it was.
    // Otherwise it is stored by its enum name.
    if (const Ref<AppearancePreset> preset = hero ? hero->Character->FindAppearance(appearance) : nullptr) {
        _stage.State->State()->Change(hero->State->RaceType, EnumName(preset->RaceType));
    }
}

} // namespace Taleon
