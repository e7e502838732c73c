#pragma once

#include "editor/script/model/ContentPreview.h"
#include "editor/script/model/instructions/BackgroundInstructions.h"
#include "platform/base/Enums.h"
#include "platform/base/OrderedMap.h"
#include "ui/Controller.h"

namespace Taleon {
class AssetDescriptorAccess;
} // namespace Taleon

namespace Taleon::Editor {

/// The column of an element row: neither set names it, the shown set, or the hidden set.
enum class BackElementsPosition : qint32 { DEFAULT = 0, SHOWN = 1, HIDDEN = 2 };
ENUM_TABLE(BackElementsPosition, DEFAULT, SHOWN, HIDDEN)

/// One element of the element dialog. The left button moves it a column to the left (towards shown), the right one a
/// column to the right (towards hidden), and each move is reported with the row's object and both columns.
class BackElement final : public Component {
public:
    using OnChange = Action<QString, Ref<SceneObject>, BackElementsPosition, BackElementsPosition>;

    static void Describe(Describer<BackElement>& d);
    void Init(const QString& elementKey, BackElementsPosition position, OnChange onChange);

    void OnLeftClick();
    void OnRightClick();

    QString Name() const { return _name->Text(); }
    BackElementsPosition Position() const { return _position; }

private:
    void Move(BackElementsPosition position);
    void UpdateButtons();

    Ref<UILabel> _name;
    Ref<SceneObject> _leftButton;
    Ref<SceneObject> _rightButton;
    BackElementsPosition _position = BackElementsPosition::DEFAULT;
    BackElementsPosition _oldPosition = BackElementsPosition::DEFAULT;
    OnChange _onChange;
};

/// The element dialog of a background row: the background moving, and its switchable elements in three columns,
/// shown, default and hidden. It works on copies of the row's sets: Save hands them over, Close changes nothing.
/// As in the story player, a name that both sets hold is hidden and one that neither holds keeps its own state; names
/// the background does not know are dropped. A video shows its still, no rows, and leaves the sets as they were.
class SelectBackgroundElements final : public Component {
public:
    using OnSave = Action<ElementSet, ElementSet>;

    static void Describe(Describer<SelectBackgroundElements>& d);
    Task<> Init(ContentViewModel content, ElementSet shown, ElementSet hidden, OnSave onSave, Action<> onClose);

    void OnElementChange(const QString& name, const Ref<SceneObject>& row, BackElementsPosition oldPosition,
                         BackElementsPosition newPosition);
    void OnSaveClick();
    void OnCloseClick();

    const ElementSet& Shown() const { return _shown; }
    const ElementSet& Hidden() const { return _hidden; }
    /// The rows made so far, in the order they were made.
    const std::vector<Ref<BackElement>>& Rows() const { return _rows; }
    /// Whether every row is made.
    bool Ready() const { return _ready; }
    const OrderedMap<QString, Ref<SceneObject>>& ElementObjects() const { return _elementObjects; }

private:
    Task<> UpdateBackground(ContentViewModel content);
    void CopyAndSetStaticBack(const Ref<SceneObject>& loaded);
    void CopyAndSetAnimatedBack(const Ref<SceneObject>& loaded);
    void UpdateElements();
    Task<> UpdateElementsButtons();
    void RemoveNotExistedElements();
    void ShowWhetherThereAreElements();
    Task<> CreateElement(QString name, BackElementsPosition position);
    Ref<SceneObject> Column(BackElementsPosition position) const;

    IoCProvider<DialogManager> _dialogManager;
    Ref<UIService> _uiService;
    Ref<AssetDescriptorAccess> _assetDescriptors;
    Ref<Image> _image;
    Ref<SceneObject> _backContainer;
    Ref<SceneObject> _elementsContent;
    Ref<SceneObject> _noElementsText;
    Ref<SceneObject> _elementsHint;
    Ref<SceneObject> _shownElementsContent;
    Ref<SceneObject> _hiddenElementsContent;
    OnSave _onSave;
    Action<> _onClose;
    OrderedMap<QString, Ref<SceneObject>> _elementObjects;
    ElementSet _shown;
    ElementSet _hidden;
    std::vector<Ref<BackElement>> _rows;
    bool _ready = false;
};

} // namespace Taleon::Editor
