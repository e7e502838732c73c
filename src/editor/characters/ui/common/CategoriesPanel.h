#pragma once

#include "editor/characters/ui/common/ItemSlot.h"
#include "ui/Controller.h"

namespace Taleon {
struct CategorisedDescriptor;
} // namespace Taleon

namespace Taleon::Editor {

/// A grid of item slots under folders one level deep: folder tiles at the top level, a back button inside a folder.
/// Slots and folder tiles are made by the UI service; one that fails is reported as unhandled, and the rest stay.
class CategoriesPanel : public Component {
public:
    static void Describe(Describer<CategoriesPanel>& d);

    /// Builds again after a change of preset or folder. A selection of its tab sets `isSelectEvent`.
    virtual void RefreshSlots(bool isSelectEvent) = 0;

protected:
    virtual void InitSlots() = 0;

    bool IsCurrentDescriptor(const CategorisedDescriptor& descriptor) const;
    /// Hides the content for three frames, so that its layout follows what was added.
    Task<> RebuildLayout();
    void InitCategories(const std::vector<Ref<CategorisedDescriptor>>& descriptors);
    void AddCategory(const QString& categoryName);
    void GoToCategory(const QString& categoryPath);
    void BackFromCategory();
    /// Destroys the slots and folder tiles and builds them again.
    void ToRefresh();
    void OnBackButton();
    /// Runs the layout pass only where the panel can be seen.
    void TryToRebuildLayout();

    Ref<UIService> _uiService;
    Ref<SceneObject> _content;
    Ref<SceneObject> _categoryContainer;
    Ref<SceneObject> _itemContainer;
    Ref<SceneObject> _backButton;
    std::vector<Ref<IDialogItemSlot>> _slots;
    QStringList _items;
    QString _currentPath;
    bool _isRefreshed = false;
};

/// A folder tile.
class ItemCategory final : public Component {
public:
    static void Describe(Describer<ItemCategory>& d);
    void Init(const QString& folderName, Action<QString> callback);

private:
    void OnClick();

    Ref<UILabel> _categoryName;
    QString _name;
    Action<QString> _callback;
};

} // namespace Taleon::Editor
