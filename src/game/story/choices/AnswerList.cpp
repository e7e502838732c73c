/*
 * Makes a button for each answer of a text choice, up to a fixed limit, and fades the buttons in
 * while later ones may still be in the making. CreateChoice starts Build, which picks a template
 * by the answer's type, fills the button and appends it to _choiceButtons; ShowOptions walks the
 * same vector and waits when it catches up. Both take their token from _showing, so Clear calls
 * them off together. Clear has to come before another choice is built, since CreateChoice leaves
 * the old buttons in the vector.
 */
#include "game/story/choices/AnswerList.h"

#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "engine/StoryLimits.h"
#include "engine/characters/view/CharacterView.h"
#include "engine/model/ChoiceModel.h"
#include "game/store/choicepass/ChoicePassService.h"
#include "game/story/bubbles/BubbleMetrics.h"
#include "game/story/choices/ChoicePassAnswerContainer.h"
#include "game/story/choices/RelationTypeUtils.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/model/CharacterBuildView.h"
#include "game/story/model/StoryCharacter.h"
#include "game/story/scene/AligningAvatarUtil.h"
#include "game/story/scene/PropertyPicture.h"
#include "platform/animation/Tween.h"
#include "resources/AssetManager.h"
#include "ui/Controller.h"

namespace Taleon {

namespace {

using SceneObjectExtension::RequireChildRecursive;

const auto LOG = LoggerFactory::GetLogger("AnswerList");

using StoryLimits::MAX_ANSWERS;

// The interval is shorter than the fade, so neighbouring fades overlap: with three buttons ready,
// they start at 0, 0.1 and 0.2, and the last is fully visible at 0.5.
constexpr float FADE_TIME = 0.3F;
constexpr float FADE_INTERVAL = 0.1F;
constexpr QColor DISABLED_COLOR(82, 82, 82);

// FREE has no entry and gets the plain button through the default of value(); a new type that is
// not added here would get it too.
QString TemplateOf(TextOptionType type) {
    static const QHash<TextOptionType, QString> NAMES = {
        {TextOptionType::AD, "pfAdAnswerButton"},
        {TextOptionType::PAYABLE, "pfChoicePassAnswerContainer"},
        {TextOptionType::PROPERTY, "pfPropertyAnswerButton"},
        {TextOptionType::RELATION, "pfRelationshipAnswerButton"},
        {TextOptionType::PURCHASED, "pfPriceAnswerButtonPurchased"},
    };
    return "UI/Dialog/Stage/Choice/Button/" + NAMES.value(type, "pfAnswerButton") + "@embededsync";
}

template <class Part>
Ref<Part> PartOf(const Ref<SceneObject>& button, const QString& name) {
    return RequireChildRecursive(button, name)->GetComponent<Part>();
}

void Dim(const Ref<SceneObject>& part) {
    for (const Ref<Graphic>& graphic : part->GetComponentsInChildren<Graphic>()) {
        graphic->SetColor(DISABLED_COLOR);
    }
}

// The button stays in view, greyed. ShowOptions still lets it block raycasts after the fade, which
// does not make it interactable again.
void SetDisabledButton(const Ref<SceneObject>& button) {
    button->SetInteractable(false);
    Dim(button);
}

} // namespace

void AnswerList::Describe(Describer<AnswerList>& d) {
    d.Inject(&AnswerList::_uiService, &AnswerList::_choicePassService, &AnswerList::_storyContext,
             &AnswerList::_assetManager, &AnswerList::_assetDescriptorAccess);
}

// The order of the tests decides when several fit. An unowned answer at price 30 with a
// RelationActor is PAYABLE, so the payment is never skipped; once its product is owned, the same
// answer is RELATION. Owned and without an actor it is PURCHASED, even if it also has a PropType.
TextOptionType AnswerList::GetTextOptionType(const ChoiceOptionModel& option, const std::vector<Product>& products) {
    const bool isOwned = std::ranges::count(products, option.Product, &Product::Name) > 0;
    // An offer that brings a price down to 0 is still settled with the server.
    if (!isOwned && (option.Price > 0 || (option.Price == 0 && option.UsedOffer))) {
        return TextOptionType::PAYABLE;
    }
    if (!option.RelationActor.isEmpty()) {
        return TextOptionType::RELATION;
    }
    if ((isOwned && !option.Product.isEmpty()) || (option.Price == 0 && option.IsRecalculated)) {
        return TextOptionType::PURCHASED;
    }
    if (option.IsAd) {
        return TextOptionType::AD;
    }
    return option.PropType.isEmpty() ? TextOptionType::FREE : TextOptionType::PROPERTY;
}

void AnswerList::CreateChoice(int bookId, Ref<ChoiceModel> choice, std::vector<Product> products,
                              Action<Ref<ChoiceOptionModel>> callback,
                              Action<ChoicePassOptionModel> choicePassCallback) {
    _building =
        Build(bookId, std::move(choice), std::move(products), std::move(callback), std::move(choicePassCallback));
}

// The arguments come by value because the body runs on after CreateChoice has returned, when
// references to the caller's objects could be dangling.
Task<> AnswerList::Build(int bookId, Ref<ChoiceModel> choice, std::vector<Product> products,
                         Action<Ref<ChoiceOptionModel>> callback, Action<ChoicePassOptionModel> choicePassCallback) {
    const CancellationToken token = _showing.Token();
    // Lowered before the first wait: while the flag is true, ShowOptions takes an empty vector for
    // a finished list and returns.
    _isBuilt = false;
    // Answers that were cleared leave the flag to the list that follows them.
    const Finally built([this, token] { _isBuilt = _isBuilt || !token.IsCancellationRequested(); });
    if (choice->Options.size() > MAX_ANSWERS) {
        LOG->Warn(QString("The choice '%1' has %2 answers; the first %3 are shown")
                      .arg(choice->Text.left(80))
                      .arg(choice->Options.size())
                      .arg(MAX_ANSWERS));
    }
    for (const Ref<ChoiceOptionModel>& option : choice->Options | std::views::take(MAX_ANSWERS)) {
        // The question, the figure and the menu go on while the buttons are made, a few in each frame.
        co_await RoomForPiece(token);
        const TextOptionType type = GetTextOptionType(*option, products);
        const Ref<SceneObject> button = co_await _uiService->CreateWithoutControllerAsync(TemplateOf(type));
        // Clear may have run during the wait. It could not reach this button, which is not in
        // _choiceButtons yet, so the button is destroyed here.
        if (token.IsCancellationRequested()) {
            button->Destroy();
            co_return;
        }
        button->SetName("Option" + QString::number(option->Id));
        button->SetAlpha(0);
        button->SetBlocksRaycasts(false);
        button->SetParent(Owner());
        // From here on ShowOptions can pick the button up and Clear destroys it. No co_await
        // follows in this pass of the loop, so the text and the handler are in place before the
        // task gives way again.
        _choiceButtons.push_back(button);

        // The container fills its own texts and handles its own taps, so the steps for a plain
        // button are skipped. Both callbacks are copied, not moved, as later answers need them
        // too.
        if (type == TextOptionType::PAYABLE) {
            const auto paid = _uiService->AttachController<ChoicePassAnswerContainer>(button);
            paid->SetCaption(BubbleMetrics::ShownPart(option->Text));
            paid->Show({option, _choicePassService->GetPassForBook(bookId)}, callback, choicePassCallback);
            continue;
        }
        PartOf<UILabel>(button, "Text")->RenderText(BubbleMetrics::ShownPart(option->Text));
        button->GetComponent<Button>()->OnClick.Subscribe(button, [callback, option] { callback(option); });
        if (type == TextOptionType::RELATION) {
            ShowRelation(button, *option);
        } else if (type == TextOptionType::PROPERTY) {
            ShowProperty(button, *option);
        }
    }
}

void AnswerList::ShowProperty(const Ref<SceneObject>& button, const ChoiceOptionModel& option) {
    // The picture arrives in its own time; the count and the greying below do not wait for it.
    ShowPropertyPicture(_assetDescriptorAccess, _assetManager, option.PropType, PartOf<Image>(button, "PropIcon"))
        .Forget();
    PartOf<UILabel>(button, "PropText")->RenderText(QString::number(option.PropCount));
    if (!option.PropActive) {
        SetDisabledButton(button);
    }
}

void AnswerList::ShowRelation(const Ref<SceneObject>& button, const ChoiceOptionModel& option) {
    PartOf<Image>(button, "SmileContainer")
        ->SetSprite(_assetManager->GetSpriteFromAtlas(RelationTypeUtils::PATH,
                                                      RelationTypeUtils::GetIcon(option.RelationType)));
    if (!option.RelationActive) {
        SetDisabledButton(button);
    }
    PrepareRelationAvatar(option.RelationActor, RequireChildRecursive(button, "AvatarContainer"),
                          !option.RelationActive)
        .Forget();
}

// An actor for whom no character is found leaves the frame empty. The name is a copy, as
// ShowRelation does not wait for this task and its option may be gone by the time the view is
// built.
Task<> AnswerList::PrepareRelationAvatar(QString actor, Ref<SceneObject> frame, bool locked) {
    const auto characters = _storyContext->CharacterService();
    if (const auto character = characters->GetCharacter(actor)) {
        const Ref<CharacterView> avatar = co_await characters->BuildView(CharacterBuildView::CurrentLook(actor));
        AligningAvatarUtil::PlaceAvatar(avatar->Owner(), frame, character->Character->AvatarPosition);
        if (locked) {
            Dim(avatar->Owner());
        }
    }
}

Task<> AnswerList::ShowOptions() {
    const CancellationToken token = _showing.Token();
    for (size_t shown = 0;; ++shown) {
        // Wakes when the button at this index exists or when no more will come. With two buttons
        // made and a third under way, index 2 waits; if the list ends at two, the size test below
        // ends the task.
        co_await WaitUntil([this, shown] { return shown < _choiceButtons.size() || _isBuilt; }, token);
        if (shown >= _choiceButtons.size()) {
            co_return;
        }
        const Ref<SceneObject> button = _choiceButtons[shown];
        Tweens::Fade(button, 1, FADE_TIME).OnComplete([faded = button.Get()] { faded->SetBlocksRaycasts(true); });
        co_await Delay(FADE_INTERVAL, token);
    }
}

void AnswerList::Clear() {
    // The fresh source is in place before the old one is cancelled, so the next list starts with a
    // token that is not cancelled, while Build and ShowOptions of this list still hold the old
    // one.
    std::exchange(_showing, {}).Cancel();
    for (const Ref<SceneObject>& button : std::exchange(_choiceButtons, {})) {
        button->SetActive(false);
        button->Destroy();
    }
}

} // namespace Taleon
