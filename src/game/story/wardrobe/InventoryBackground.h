#pragma once

#include "ui/Controller.h"

namespace Taleon {

class AssetDescriptorAccess;
class BookService;

/// The room that a book shows behind its wardrobe: a still or an animated scene.
class InventoryBackground final : public Component {
public:
    static void Describe(Describer<InventoryBackground>& d);

    /// False, and nothing shown, when the book has no room or it cannot be loaded.
    Task<bool> Show(int bookId);
    void Fade();

private:
    Task<Ref<SceneObject>> CreateRoom(int bookId);

    Ref<UIService> _uiService;
    Ref<BookService> _bookService;
    Ref<AssetDescriptorAccess> _assetDescriptors;
    Ref<Animator> _animator;
    Ref<SceneObject> _roomContainer;
};

} // namespace Taleon
