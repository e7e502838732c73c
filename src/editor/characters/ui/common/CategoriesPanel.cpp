/*
 * Shows catalogue entries as a two-level browser, with category folders at the top level and the
 * entries of one category inside. _currentPath holds the open category and is empty at the top.
 * Opening a folder or going back changes the path and then calls RefreshSlots, so the contents are
 * rebuilt for the new level.
 */
#include "editor/characters/ui/common/CategoriesPanel.h"

#include "core/scene/SceneObjectExtensions.h"
#include "engine/characters/descriptor/CharacterDescriptors.h"
#include "platform/scene/RectTransform.h"

namespace Taleon::Editor {

void CategoriesPanel::Describe(Describer<CategoriesPanel>& d) {
    using Self = CategoriesPanel;
    d.Inject(&Self::_uiService);
    d.Bind("Content", &Self::_content);
    d.Bind("GridIFolders", &Self::_categoryContainer);
    d.Bind("GridItems", &Self::_itemContainer);
    d.Bind("pfBackButton", &Self::_backButton);
    d.OnClick("pfBackButton", &Self::OnBackButton);
}

bool CategoriesPanel::IsCurrentDescriptor(const CategorisedDescriptor& descriptor) const {
    // The whole name has to match: an entry in "Hats/Summer" does not belong to "Hats". At the top
    // level only entries without a category match.
    return descriptor.Category == _currentPath || (descriptor.Category.isEmpty() && _currentPath.isEmpty());
}

Task<> CategoriesPanel::RebuildLayout() {
    _content->SetActive(false);
    // The content stays hidden for three frames before it is shown and laid out. The waits carry
    // the owner's destroy token, as the panel can be closed meanwhile.
    for (int frame = 0; frame < 3; ++frame) {
        co_await EndOfFrame(Owner()->DestroyToken());
    }
    _content->SetActive(true);
    _content->ForceLayout();
}

void CategoriesPanel::TryToRebuildLayout() {
    if (Owner()->IsActiveInHierarchy()) {
        RebuildLayout().Forget();
    }
}

void CategoriesPanel::InitCategories(const std::vector<Ref<CategorisedDescriptor>>& descriptors) {
    // Folders exist only at the top level; inside a category none are added.
    if (!_currentPath.isEmpty()) {
        return;
    }
    QStringList categories;
    for (const Ref<CategorisedDescriptor>& descriptor : descriptors) {
        // Each category gets one folder, in order of first appearance: Hats, none, Shoes, Hats
        // gives Hats and Shoes.
        if (!descriptor->Category.isEmpty() && !categories.contains(descriptor->Category)) {
            categories << descriptor->Category;
        }
    }
    for (const QString& category : categories) {
        AddCategory(category);
    }
}

void CategoriesPanel::AddCategory(const QString& categoryName) {
    _uiService
        ->Create(UiModel::Create<ItemCategory>(categoryName, Bind(this, &CategoriesPanel::GoToCategory))
                     .Container(_categoryContainer))
        .Done();
}

void CategoriesPanel::GoToCategory(const QString& categoryPath) {
    _currentPath = categoryPath;
    RefreshSlots(false);
}

void CategoriesPanel::BackFromCategory() {
    _currentPath = "";
    RefreshSlots(false);
}

void CategoriesPanel::OnBackButton() {
    BackFromCategory();
}

void CategoriesPanel::ToRefresh() {
    // Everything from the last build is dropped before InitSlots adds again, otherwise old slots
    // and folders would pile up beside the new ones.
    _items.clear();
    SceneObjectExtension::RemoveChildren(_itemContainer);
    SceneObjectExtension::RemoveChildren(_categoryContainer);
    _slots.clear();
    _isRefreshed = true;
    InitSlots();
}

void ItemCategory::Describe(Describer<ItemCategory>& d) {
    d.Template("UI/PersonEditor/pfCategoryFolder@main");
    d.Bind("CategoryName", &ItemCategory::_categoryName);
    d.OnClick("", &ItemCategory::OnClick);
    d.Created(&ItemCategory::Init);
}

void ItemCategory::Init(const QString& folderName, Action<QString> callback) {
    _name = folderName;
    _callback = std::move(callback);
    _categoryName->RenderText(folderName);
}

void ItemCategory::OnClick() {
    // A folder without a name does nothing, since an empty path stands for the top level.
    if (_callback && !_name.isEmpty()) {
        _callback(_name);
    }
}

} // namespace Taleon::Editor
