#include "game/store/PassRewardDialog.h"

#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "game/catalog/service/BookService.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<PassRewardDialog>();

}

void PassRewardDialog::Describe(Describer<PassRewardDialog>& d) {
    d.Base<EffectDialog>();
    d.Inject(&PassRewardDialog::_l10n, &PassRewardDialog::_books);
    d.Bind("Cover", &PassRewardDialog::_cover);
    d.OnClick("pfMiddleButtonNew", &PassRewardDialog::OnClick);
}

QString PassRewardDialog::BookTitle(int bookId, const QString& color) const {
    const Ref<Book> book = _books->GetBook(bookId);
    return "<color=" + color + ">" + (book ? book->Title : _l10n->Message("#passUnknownBook")) + "</color>";
}

Task<> PassRewardDialog::LoadCover(int bookId) {
    const QString complaint = QString("cover for bookId = %1 is not loaded").arg(bookId);
    try {
        const Ref<Sprite> cover = co_await _books->LoadSmallCover(bookId);
        if (IsDestroyed()) {
            co_return;
        }
        if (cover) {
            _cover->SetSprite(cover);
        } else {
            LOG->Warn(complaint);
        }
    } catch (...) {
        if (!IsDestroyed()) {
            LOG->Warn(complaint + ", message = " + ExceptionMessage(std::current_exception()));
        }
    }
}

} // namespace Taleon
