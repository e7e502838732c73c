#pragma once

#include "game/store/diamondshop/ProductModels.h"
#include "game/story/choices/ChoicePassOptionModel.h"
#include "platform/async/Task.h"
#include "ui/binding/Describer.h"

namespace Taleon {

class AssetDescriptorAccess;
class AssetManager;
class ChoicePassService;
class StoryContext;
class UIService;
struct ChoiceModel;

enum class TextOptionType { FREE, AD, PAYABLE, PROPERTY, RELATION, PURCHASED };

/// The answer buttons of a text choice. They are built unseen, and take taps once they have faded in.
class AnswerList final : public Component {
public:
    static void Describe(Describer<AnswerList>& d);
    static TextOptionType GetTextOptionType(const ChoiceOptionModel& option, const std::vector<Product>& products);

    /// `products` are those that the player owns in the book.
    void CreateChoice(int bookId, Ref<ChoiceModel> choice, std::vector<Product> products,
                      Action<Ref<ChoiceOptionModel>> callback, Action<ChoicePassOptionModel> choicePassCallback);
    /// Fades them in one after the other, those that are still being built too.
    Task<> ShowOptions();
    void Clear();

private:
    Task<> Build(int bookId, Ref<ChoiceModel> choice, std::vector<Product> products,
                 Action<Ref<ChoiceOptionModel>> callback, Action<ChoicePassOptionModel> choicePassCallback);
    void ShowProperty(const Ref<SceneObject>& button, const ChoiceOptionModel& option);
    void ShowRelation(const Ref<SceneObject>& button, const ChoiceOptionModel& option);
    /// A locked answer's avatar comes after the answer was dimmed, and is dimmed by itself.
    Task<> PrepareRelationAvatar(QString actor, Ref<SceneObject> frame, bool locked);

    Ref<UIService> _uiService;
    Ref<ChoicePassService> _choicePassService;
    Ref<StoryContext> _storyContext;
    Ref<AssetManager> _assetManager;
    Ref<AssetDescriptorAccess> _assetDescriptorAccess;

    std::vector<Ref<SceneObject>> _choiceButtons;
    Task<> _building;
    /// Once every button that the choice asks for is made, or the making has stopped.
    bool _isBuilt = true;
    /// Cancelled when the answers are cleared.
    CancellationSource _showing;
};

} // namespace Taleon
