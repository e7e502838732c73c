/*
 * Fills the lists of an actor's relations and of the story's properties, and the rows within them.
 * Each dialog takes its names from the story's state and hands them to Show with the class of its
 * rows, which creates one row after another. The rows look up their own texts, values and pictures
 * from the name they are given. Closing runs through the animator: a click sets the trigger, and
 * the completed state calls back and destroys the dialog.
 */
#include "game/story/standings/StandingsDialogs.h"

#include "core/logging/LoggerFactory.h"
#include "game/story/choices/RelationTypeUtils.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/scene/AvatarPicture.h"
#include "game/story/scene/PropertyPicture.h"
#include "game/story/standings/ChangePanels.h"
#include "resources/AssetManager.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

namespace Taleon {

namespace {

const auto RELATION_LOG = LoggerFactory::GetLogger("RelationItemPanel");
const auto PROPERTY_LOG = LoggerFactory::GetLogger("PropertyItemPanel");

} // namespace

// Holds what both dialogs share. They name their own template and take the rest through Base, so
// each template needs a ContentContainer, a CloseButton and an animator with a "close" state.
void StandingsDialog::Describe(Describer<StandingsDialog>& d) {
    d.Inject(&StandingsDialog::_uiService, &StandingsDialog::_storyContext);
    d.Bind("ContentContainer", &StandingsDialog::_content);
    d.Bind(&StandingsDialog::_animator);
    d.OnClick("CloseButton", &StandingsDialog::OnCloseClick);
    d.OnStateComplete("close", &StandingsDialog::OnClosed);
}

// The row class must have an Init that takes a single name. The names are held by value because
// the loop suspends between rows.
Task<> StandingsDialog::Show(ControllerType item, QStringList names, Action<> callback) {
    // Stored before the first suspension, so a reader who closes the list while it is still
    // filling gets the callback too.
    _closeCallback = std::move(callback);
    for (const QString& name : names) {
        // A line goes in front of every row but the first. In an empty container three names give
        // row, line, row, line, row. Awaiting each creation in turn keeps that order.
        if (_content->ChildCount() > 0) {
            (co_await _uiService->CreateWithoutControllerAsync("UI/Panel/Home/pfPanelLine@embededsync"))
                ->SetParent(_content);
        }
        co_await _uiService->CreateAsync(UiModel::Create(item, {InitParameter(name)}).Container(_content));
    }
}

// Calls back first, while the dialog still exists, and destroys it afterwards. An empty callback
// is allowed.
void StandingsDialog::OnClosed() const {
    if (_closeCallback) {
        _closeCallback();
    }
    Owner()->Destroy();
}

void RelationDialog::Describe(Describer<RelationDialog>& d) {
    d.Template("UI/Dialog/Stage/Relation/pfRelationsDialog@embededsync");
    d.Base<StandingsDialog>();
    d.Created(&RelationDialog::Init);
}

Task<> RelationDialog::Init(Action<> callback) {
    return Show(ControllerType::Of<RelationItemPanel>(), _storyContext->StoryStateService()->GetActorsWithRelations(),
                std::move(callback));
}

void PropertyDialog::Describe(Describer<PropertyDialog>& d) {
    d.Template("UI/Dialog/Stage/Properties/pfPropertyDialog@embededsync");
    d.Base<StandingsDialog>();
    d.Created(&PropertyDialog::Init);
}

Task<> PropertyDialog::Init(Action<> callback) {
    return Show(ControllerType::Of<PropertyItemPanel>(), _storyContext->StoryStateService()->GetProperties(),
                std::move(callback));
}

void RelationItemPanel::Describe(Describer<RelationItemPanel>& d) {
    using Self = RelationItemPanel;
    d.Template("UI/Dialog/Stage/Relation/pfRelationItemPanel@embededsync");
    d.Inject(&Self::_storyContext, &Self::_assetManager);
    d.Bind("AvatarContainer", &Self::_avatar);
    d.Bind("SmileImage", &Self::_smileImage);
    d.Bind("ActorText", &Self::_actorText);
    d.Created(&Self::Init);
}

Task<> RelationItemPanel::Init(QString actorName) {
    // A name without a character leaves the row as its template has it; the row is not taken out
    // of the list.
    if (!_storyContext->CharacterService()->GetCharacter(actorName)) {
        co_return;
    }
    _actorText->RenderText(RelationsLabel(*_storyContext, actorName));
    const QString icon = RelationTypeUtils::GetIcon(_storyContext->StoryStateService()->GetRelationType(actorName));
    _smileImage->SetSprite(_assetManager->GetSpriteFromAtlas(RelationTypeUtils::PATH, icon));
    // The name and the smile are already in place, so a failed picture costs the row only its
    // avatar. The failure is logged and Init completes normally.
    try {
        co_await ShowAvatarPicture(_storyContext->CharacterService(), actorName, _avatar);
    } catch (const Exception& failure) {
        RELATION_LOG->Warn("RelationItemPanel, build characerView exception:", failure);
    }
}

void PropertyItemPanel::Describe(Describer<PropertyItemPanel>& d) {
    using Self = PropertyItemPanel;
    d.Template("UI/Dialog/Stage/Properties/pfPropertyItemPanel@embededsync");
    d.Inject(&Self::_storyContext, &Self::_assetManager, &Self::_assetDescriptorAccess);
    d.Bind("Icon", &Self::_icon);
    d.Bind("PropertyText", &Self::_propertyText);
    d.Bind("PropertyValueText", &Self::_propertyValueText);
    d.Created(&Self::Init);
}

void PropertyItemPanel::Init(const QString& propertyName) {
    const auto descriptor = _assetDescriptorAccess->GetPropertyByName(propertyName);
    // Without a descriptor there is no title or picture, so the row keeps its template's content.
    if (!descriptor) {
        PROPERTY_LOG->Error("PropertyChangePanel: propDescriptor == null with key " + propertyName);
        return;
    }
    const StoryStateService& state = *_storyContext->StoryStateService();
    const int exact = state.GetProperty(propertyName);
    _propertyText->SetText(descriptor->Title);
    // A value may be stored under the exact name or under the descriptor's name in lower case. The
    // exact one wins unless it is 0: if "Courage" gives 0 and "courage" gives 7, the row shows 7.
    // A property that is 0 under both shows 0.
    _propertyValueText->SetText(
        FormatPropertyValue(exact != 0 ? exact : state.GetProperty(descriptor->Name.toLower())));
    ShowPropertyPicture(_assetDescriptorAccess, _assetManager, propertyName, _icon);
}

} // namespace Taleon
