/*
 * Fills the notices for a changed relation, a changed kind of relation and a changed property. The
 * framework calls Init when a panel is created, and from then on the completed animation states
 * named in Describe drive it. They lead to Finish, which completes the task that a caller gets
 * from ShowFinish, or to Remove, which also destroys the panel.
 */
#include "game/story/standings/ChangePanels.h"

#include "core/logging/LoggerFactory.h"
#include "game/story/choices/RelationTypeUtils.h"
#include "game/story/scene/PropertyPicture.h"
#include "resources/AssetManager.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

namespace Taleon {

namespace {

constexpr int MAX_RELATION_VALUE = 999;
constexpr int MIN_RELATION_VALUE = -999;
constexpr int LARGEST_SMALL_CHANGE = 2;

const auto LOG = LoggerFactory::GetLogger("PropertyChangePanel");

} // namespace

QString FormatPropertyValue(int value) {
    return QLocale(QLocale::German).toString(value);
}

// Finishes before destroying, so that whoever awaits ShowFinish is released even when no opening
// animation has completed. After an earlier Finish the second one changes nothing, since the
// result is only tried.
void ChangePanel::Remove() {
    Finish();
    Owner()->Destroy();
}

void RelationChangePanel::Describe(Describer<RelationChangePanel>& d) {
    using Self = RelationChangePanel;
    d.Template("UI/Dialog/Stage/Actor/pfRelationChange@embededsync");
    d.Bind("Name", &Self::_actorText);
    // The waiter is released once the notice is open, while the panel itself stays until its
    // Closed state completes. The next notice need not wait for the closing.
    d.OnStateComplete("anOpen", &Self::Finish);
    d.OnStateComplete("Closed", &Self::Remove);
    d.Created(&Self::Init);
}

void RelationChangePanel::Init(const QString& actorName, int currentValue, int nextValue, bool isUp) {
    // Both values are clamped before they are compared, so the arrow's size follows what the
    // limits allow: 998 to 1005 counts as 999 - 998 = 1 and stays small, while 5 to 8 is 3 and
    // large.
    const auto shown = [](int value) { return std::clamp(value, MIN_RELATION_VALUE, MAX_RELATION_VALUE); };
    _actorText->RenderText(actorName);
    Owner()->View().Write("up", isUp);
    Owner()->View().Write("large", std::abs(shown(nextValue) - shown(currentValue)) > LARGEST_SMALL_CHANGE);
}

void RelationChangeTypePanel::Describe(Describer<RelationChangeTypePanel>& d) {
    using Self = RelationChangeTypePanel;
    d.Template("UI/Dialog/Stage/Actor/pfRelationTypeChange@embededsync");
    d.Inject(&Self::_assetManager);
    d.Bind("Name", &Self::_actorText);
    d.Bind("CurrentTypeImage", &Self::_currentTypeImage);
    d.Bind("NextTypeImage", &Self::_nextTypeImage);
    // Here one state does both: the waiter is released and the panel destroyed together.
    d.OnStateComplete("anOpened", &Self::Remove);
    d.Created(&Self::Init);
}

void RelationChangeTypePanel::Init(const QString& actorName, const QString& oldType, const QString& newType) {
    _actorText->RenderText(actorName);
    _currentTypeImage->SetSprite(
        _assetManager->GetSpriteFromAtlas(RelationTypeUtils::PATH, RelationTypeUtils::GetIcon(oldType)));
    _nextTypeImage->SetSprite(
        _assetManager->GetSpriteFromAtlas(RelationTypeUtils::PATH, RelationTypeUtils::GetIcon(newType)));
}

void PropertyChangePanel::Describe(Describer<PropertyChangePanel>& d) {
    using Self = PropertyChangePanel;
    d.Template("UI/Dialog/Stage/Actor/pfPropertyChange@embededsync");
    d.Inject(&Self::_assetManager, &Self::_assetDescriptorAccess);
    d.Bind("IncrementText", &Self::_incrementText);
    d.Bind("FirstText", &Self::_firstText);
    d.Bind("SecondText", &Self::_secondText);
    d.Bind("CharacteristicName", &Self::_propertyText);
    d.Bind("PropertyImage", &Self::_propertyImage);
    d.OnStateComplete("anOpen", &Self::Finish);
    d.Created(&Self::Init);
}

void PropertyChangePanel::Init(const QString& property, int currentValue, int nextValue, int incrementValue,
                               bool isUp) {
    const auto descriptor = _assetDescriptorAccess->GetPropertyByName(property);
    // An unknown property has nothing to show. Removing the panel here completes ShowFinish, so
    // the queue behind it is not held up.
    if (!descriptor) {
        LOG->Error("PropertyChangePanel: propDescriptor == null with key " + property);
        Remove();
        return;
    }
    ShowPropertyPicture(_assetDescriptorAccess, _assetManager, property, _propertyImage);
    _propertyText->SetText(descriptor->Title);
    _firstText->SetText(FormatPropertyValue(currentValue));
    _secondText->SetText(FormatPropertyValue(nextValue));
    // The sign comes from isUp and not from the number. A rise of 1500 reads "+1.500", and an
    // increment of 0 leaves the sign alone.
    _incrementText->SetText((isUp ? "+" : "-") +
                            (incrementValue == 0 ? QString() : FormatPropertyValue(incrementValue)));
    Owner()->View().Write("up", isUp);
}

} // namespace Taleon
