/*
 * Loads a book's wardrobe room, scales it to the panel's height and fades it in and out through
 * animator triggers. Show reports whether there is a room, so the caller can do without one.
 */
#include "game/story/wardrobe/InventoryBackground.h"

#include "core/logging/LoggerFactory.h"
#include "game/books/model/Book.h"
#include "game/books/service/BookService.h"
#include "game/story/background/BackgroundContainer.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Sprite.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("InventoryPanel");

/// Keeps the room's edges off the screen.
constexpr float OVERSCAN = 0.01F;

} // namespace

void InventoryBackground::Describe(Describer<InventoryBackground>& d) {
    using Self = InventoryBackground;
    d.Template("UI/Dialog/Stage/Inventory/pfInventoryBackground@embededsync");
    d.Inject(&Self::_uiService, &Self::_bookService, &Self::_assetDescriptors);
    d.Bind(&Self::_animator);
    d.Bind("Room", &Self::_roomContainer);
}

Task<bool> InventoryBackground::Show(int bookId) {
    Ref<SceneObject> room;
    try {
        room = co_await CreateRoom(bookId);
    } catch (const OperationCanceledException&) {
        // Cancellation goes on to the caller; other failures count as having no room.
        throw;
    } catch (const Exception& failure) {
        LOG->Warn("The wardrobe's background cannot be shown", failure);
    }
    // The height is a divisor below, so a room without one is refused.
    if (!room || room->Height() <= 0) {
        co_return false;
    }
    // With a panel of 1920 and a room of 2000 the scale is 0.96 + 0.01 = 0.97, which makes the
    // room 1940 high.
    const float scale = Owner()->Height() / room->Height() + OVERSCAN;
    room->SetLocalScale({scale, scale});
    _animator->SetTrigger("Show");
    co_return true;
}

void InventoryBackground::Fade() {
    // A Show trigger that the animator has not used yet would otherwise stay set and could bring
    // the room back after the fade.
    _animator->ResetTrigger("Show");
    _animator->SetTrigger("Fade");
}

Task<Ref<SceneObject>> InventoryBackground::CreateRoom(int bookId) {
    const Ref<Book> book = _bookService->GetBook(bookId);
    const auto descriptor = book ? _assetDescriptors->GetAsset(book->WardrobeCoverId()) : nullptr;
    if (!descriptor) {
        co_return nullptr;
    }
    if (descriptor->IsAnimated) {
        const Ref<ObjectTemplate> scene = co_await _bookService->LoadWardrobeObject(bookId);
        // The panel may have gone during the load; then nothing is instantiated.
        co_return scene&& Owner() ? scene -> Instantiate(_roomContainer) : nullptr;
    }
    const Ref<Sprite> still = co_await _bookService->LoadWardrobeCover(bookId);
    if (!still || !Owner()) {
        co_return nullptr;
    }
    co_return (co_await _uiService->CreateAsync<BackgroundContainer>(_roomContainer, still))->Owner();
}

} // namespace Taleon
