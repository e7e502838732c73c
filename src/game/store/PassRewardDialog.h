#pragma once

#include "game/common/effects/EffectDialog.h"

namespace Taleon {

class BookService;
class IL10nService;

/// What the dialogs for a granted choice pass and a granted daily pass share.
class PassRewardDialog : public EffectDialog {
public:
    static void Describe(Describer<PassRewardDialog>& d);

protected:
    /// The book's title in a colour, or a general phrase for a book that is not loaded.
    QString BookTitle(int bookId, const QString& color) const;
    /// A failure is only logged.
    Task<> LoadCover(int bookId);

    Ref<IL10nService> _l10n;
    Ref<Image> _cover;

private:
    Ref<BookService> _books;
};

} // namespace Taleon
