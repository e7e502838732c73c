/*
 * Shows one background and lets its named switchable objects be sorted into a shown, a default and
 * a hidden column. Init waits for UpdateBackground, which puts the picture in place and fills
 * _elementObjects; only then can UpdateElementsButtons clean the two sets and make one row per
 * object, as both steps read that map. A click on a row runs through BackElement::Move to
 * OnElementChange, which switches the object, moves the row and edits the sets. OnSaveClick hands
 * those sets to the caller.
 */
#include "editor/panels/ui/content/SelectBackgroundElements.h"

#include "core/logging/LoggerFactory.h"
#include "editor/script/ui/BackgroundUtils.h"
#include "platform/scene/Scene.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/templates/UniBackSettings.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("SelectBackgroundElements");

} // namespace

void BackElement::Describe(Describer<BackElement>& d) {
    d.Template("UI/ChapterEditor/pfBackElement.prefab@main");
    d.Bind("Name", &BackElement::_name);
    d.Bind("LeftButton", &BackElement::_leftButton);
    d.Bind("RightButton", &BackElement::_rightButton);
    d.OnClick("LeftButton", &BackElement::OnLeftClick);
    d.OnClick("RightButton", &BackElement::OnRightClick);
    d.Created(&BackElement::Init);
}

// Both positions start equal, so the first move reports the column the row was created in as the
// old one.
void BackElement::Init(const QString& elementKey, BackElementsPosition position, OnChange onChange) {
    _name->SetText(elementKey);
    _position = _oldPosition = position;
    _onChange = std::move(onChange);
    UpdateButtons();
}

// Each click goes one column only: a HIDDEN row needs two left clicks to be SHOWN, with DEFAULT in
// between. OnElementChange relies on that stop, because only its DEFAULT case takes a name out of
// a set.
void BackElement::OnLeftClick() {
    switch (_position) {
    case BackElementsPosition::DEFAULT: Move(BackElementsPosition::SHOWN); break;
    case BackElementsPosition::HIDDEN: Move(BackElementsPosition::DEFAULT); break;
    case BackElementsPosition::SHOWN: break;
    }
}

void BackElement::OnRightClick() {
    switch (_position) {
    case BackElementsPosition::DEFAULT: Move(BackElementsPosition::HIDDEN); break;
    case BackElementsPosition::SHOWN: Move(BackElementsPosition::DEFAULT); break;
    case BackElementsPosition::HIDDEN: break;
    }
}

// _oldPosition is brought up to date after the callback, so the listener gets both ends of the
// move. A right click on a SHOWN row reports SHOWN and DEFAULT, and both fields are DEFAULT
// afterwards.
void BackElement::Move(BackElementsPosition position) {
    _position = position;
    UpdateButtons();
    if (_onChange) {
        _onChange(Name(), Owner(), _oldPosition, _position);
    }
    _oldPosition = _position;
}

// The button that would lead past an outer column is hidden; in DEFAULT both are there.
void BackElement::UpdateButtons() {
    _leftButton->SetActive(_position != BackElementsPosition::SHOWN);
    _rightButton->SetActive(_position != BackElementsPosition::HIDDEN);
}

void SelectBackgroundElements::Describe(Describer<SelectBackgroundElements>& d) {
    using Self = SelectBackgroundElements;
    d.Template("UI/ChapterEditor/pfSelectBackgroundElements.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_uiService, &Self::_assetDescriptors);
    // The same two names find the matching containers inside the loaded background, in
    // CopyAndSetStaticBack and CopyAndSetAnimatedBack.
    d.Bind(BackgroundUtils::STATIC_CONTAINER_NAME, &Self::_image);
    d.Bind(BackgroundUtils::ANIM_CONTAINER_NAME, &Self::_backContainer);
    d.Bind("ElementsContent", &Self::_elementsContent);
    d.Bind("NoElementsText", &Self::_noElementsText);
    d.Bind("ElementsHint", &Self::_elementsHint);
    d.Bind("ShownElementsContent", &Self::_shownElementsContent);
    d.Bind("HiddenElementsContent", &Self::_hiddenElementsContent);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.OnClick("SaveButton", &Self::OnSaveClick);
    d.Created(&Self::Init);
}

Task<> SelectBackgroundElements::Init(ContentViewModel content, ElementSet shown, ElementSet hidden, OnSave onSave,
                                      Action<> onClose) {
    _onSave = std::move(onSave);
    _onClose = std::move(onClose);
    // Copies: what the author moves reaches the row only through Save.
    _shown = std::move(shown);
    _hidden = std::move(hidden);
    // Read before the next line moves the content away.
    const bool video = content.AssetType == AssetType::VIDBACK;
    co_await UpdateBackground(std::move(content));
    if (video) {
        ShowWhetherThereAreElements();
        _ready = true;
    } else if (!::Taleon::IsDestroyed(Owner())) {
        // Not awaited: Init ends while rows are still being made, and Ready() tells when the last
        // one is there.
        UpdateElementsButtons().Forget();
    }
}

// The content comes by value, so that it lives in the coroutine across the waits below.
Task<> SelectBackgroundElements::UpdateBackground(ContentViewModel content) {
    if (content.AssetType == AssetType::VIDBACK) {
        // A video has no elements: its still, and the sets stay as they are.
        const Ref<Sprite> still =
            co_await BackgroundUtils::TryGetSpriteFromVideoBackground(_assetDescriptors->GetAsset(content.Id));
        // The dialog may have been destroyed during the wait, and then its image must not be
        // touched.
        if (!::Taleon::IsDestroyed(Owner())) {
            _image->SetSprite(still);
            _image->SetPreserveAspect(true);
        }
        co_return;
    }
    // With no loader, or when it yields nothing, _elementObjects stays empty and the dialog shows
    // the text for no elements.
    if (!content.ContentLoader) {
        co_return;
    }
    const Ref<SceneObject> loaded = co_await content.ContentLoader();
    if (!loaded) {
        co_return;
    }
    if (!::Taleon::IsDestroyed(Owner())) {
        if (content.AssetType == AssetType::BACKGROUND) {
            CopyAndSetStaticBack(loaded);
        } else {
            CopyAndSetAnimatedBack(loaded);
        }
    }
    // Runs also when the dialog has gone meanwhile, since nobody else would remove the loaded
    // instance. An animated background has been moved to _backContainer by now and is no longer
    // part of it.
    loaded->Destroy();
}

// A missing holder or image clears the picture instead of failing.
void SelectBackgroundElements::CopyAndSetStaticBack(const Ref<SceneObject>& loaded) {
    const Ref<SceneObject> holder = loaded->FindDescendant(BackgroundUtils::STATIC_CONTAINER_NAME);
    const Ref<Image> picture = holder ? holder->GetComponent<Image>() : nullptr;
    _image->SetSprite(picture ? picture->GetSprite() : nullptr);
    _image->SetPreserveAspect(true);
}

void SelectBackgroundElements::CopyAndSetAnimatedBack(const Ref<SceneObject>& loaded) {
    const Ref<SceneObject> container = loaded->FindDescendant(BackgroundUtils::ANIM_CONTAINER_NAME);
    if (!container || container->ChildCount() == 0) {
        LOG->Warn("the background has no animated object to show");
        return;
    }
    // The loaded object is a fresh instance and is destroyed afterwards, so its background moves over.
    const Ref<SceneObject> copy = container->GetChild(0);
    copy->SetParent(_backContainer);
    // Clears the offset and rotation it had under its former parent.
    copy->SetAnchoredPosition({0, 0});
    copy->SetRotation(0);
    for (const Ref<Animator>& animator : copy->GetComponentsInChildren<Animator>(true)) {
        animator->SetEnabled(true);
    }
    if (const Ref<UniBackSettings> settings = copy->GetComponentInChildren<UniBackSettings>(true);
        settings && !settings->HiddenElements.IsEmpty()) {
        _elementObjects = settings->HiddenElements;
    }
    // Applies the saved choice at once, before any row exists.
    UpdateElements();
    BackgroundUtils::AttachToParent(copy);
}

// The sets have not been cleaned yet when this runs, so a name can be in both; hidden is tested
// first and wins. An object that neither set names is left as it was loaded.
void SelectBackgroundElements::UpdateElements() {
    for (const auto& [name, element] : _elementObjects) {
        if (!element) {
            continue;
        }
        if (_hidden.Contains(name)) {
            element->SetActive(false);
        } else if (_shown.Contains(name)) {
            element->SetActive(true);
        }
    }
}

// Failures are caught in here because Init does not wait for this task. _ready stays false when a
// row fails or the dialog goes away between two rows.
Task<> SelectBackgroundElements::UpdateElementsButtons() {
    try {
        RemoveNotExistedElements();
        ShowWhetherThereAreElements();
        // Walks a copy of the map, which stays valid in the coroutine while it waits for a row,
        // even if the dialog and its member are destroyed.
        for (const auto& [name, element] : OrderedMap(_elementObjects)) {
            if (::Taleon::IsDestroyed(Owner())) {
                co_return;
            }
            if (_hidden.Contains(name)) {
                co_await CreateElement(name, BackElementsPosition::HIDDEN);
            } else if (_shown.Contains(name)) {
                co_await CreateElement(name, BackElementsPosition::SHOWN);
            } else {
                co_await CreateElement(name, BackElementsPosition::DEFAULT);
            }
        }
        _ready = true;
    } catch (const Exception& failure) {
        // The rows made so far stay.
        LOG->Error("the element rows were not all made: " + failure.Message());
    }
}

void SelectBackgroundElements::ShowWhetherThereAreElements() {
    const bool none = _elementObjects.IsEmpty();
    _noElementsText->SetActive(none);
    _elementsHint->SetActive(!none);
}

// With objects a and b, shown {a, b} and hidden {b, c}, the first loop drops c and the second
// takes b out of shown, leaving shown {a} and hidden {b}. Save hands over these cleaned sets even
// if no row was moved.
void SelectBackgroundElements::RemoveNotExistedElements() {
    for (ElementSet* set : {&_shown, &_hidden}) {
        // The names are copied first, because Remove changes the set that is being walked.
        for (const QString& name : QStringList(set->Names())) {
            if (!_elementObjects.Contains(name)) {
                set->Remove(name);
            }
        }
    }
    // Hidden wins, as in the story player: such a name is listed as hidden only.
    for (const QString& name : _hidden.Names()) {
        _shown.Remove(name);
    }
}

// The name is taken by value, as the caller's string need not outlive the wait.
Task<> SelectBackgroundElements::CreateElement(QString name, BackElementsPosition position) {
    const Ref<BackElement> row = co_await _uiService->CreateAsync<BackElement>(
        Column(position), name, position,
        BackElement::OnChange(Bind(this, &SelectBackgroundElements::OnElementChange)));
    _rows.push_back(row);
}

Ref<SceneObject> SelectBackgroundElements::Column(BackElementsPosition position) const {
    switch (position) {
    case BackElementsPosition::SHOWN: return _shownElementsContent;
    case BackElementsPosition::HIDDEN: return _hiddenElementsContent;
    case BackElementsPosition::DEFAULT: break;
    }
    return _elementsContent;
}

// SHOWN and HIDDEN only add the name and do not look at the other set. That keeps the sets
// disjoint because a row arrives there from DEFAULT, where the name was already removed. A direct
// jump from HIDDEN to SHOWN would leave it in both.
void SelectBackgroundElements::OnElementChange(const QString& name, const Ref<SceneObject>& row,
                                               BackElementsPosition oldPosition, BackElementsPosition newPosition) {
    const Ref<SceneObject> element = _elementObjects.Get(name);
    row->SetParent(Column(newPosition));
    switch (newPosition) {
    case BackElementsPosition::SHOWN:
        if (element) {
            element->SetActive(true);
        }
        _shown.Add(name);
        break;
    case BackElementsPosition::HIDDEN:
        if (element) {
            element->SetActive(false);
        }
        _hidden.Add(name);
        break;
    case BackElementsPosition::DEFAULT:
        // The element keeps what it shows now.
        if (oldPosition == BackElementsPosition::HIDDEN) {
            _hidden.Remove(name);
        } else if (oldPosition == BackElementsPosition::SHOWN) {
            _shown.Remove(name);
        }
        break;
    }
}

// Saving does not call _onClose; the sets are handed over before the dialog is hidden.
void SelectBackgroundElements::OnSaveClick() {
    if (_onSave) {
        _onSave(_shown, _hidden);
    }
    _dialogManager->Hide(this);
}

// The edited sets are simply not handed on, so the caller keeps its own.
void SelectBackgroundElements::OnCloseClick() {
    Scene::ReleaseUnusedAssets();
    if (_onClose) {
        _onClose();
    }
    _dialogManager->Hide(this);
}

} // namespace Taleon::Editor
