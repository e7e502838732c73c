/*
 * Shows a long text in pages of `PAGE_LENGTH` UTF-16 units, and holds the cutting rule that the
 * rows of the suggestion list share. `Init` stores the text and shows page 0; the arrows go
 * through `Show`, which bounds the page number and redraws text and counter.
 */
#include "editor/translation/suggest/SuggestTextDialog.h"

#include "core/l10n/IL10nService.h"
#include "platform/scene/TextLiteral.h"
#include "ui/dialogs/DialogManager.h"

namespace Taleon::Editor {
namespace {

/// A boundary moved back by one where it would split a character in two.
qsizetype Boundary(const QString& text, qsizetype position) {
    if (position >= text.size()) {
        return text.size();
    }
    // If a pair fills places 2999 and 3000, a cut at 3000 moves to 2999 and the whole pair opens
    // the next page.
    return position > 0 && text[position - 1].isHighSurrogate() ? position - 1 : position;
}

} // namespace

// `length` must not be negative; only the upper end is bounded.
QString SuggestTextCut::Head(const QString& text, qsizetype length) {
    return text.first(Boundary(text, length));
}

void SuggestTextDialog::Describe(Describer<SuggestTextDialog>& d) {
    using Self = SuggestTextDialog;
    d.Template("UI/SuggestTranslation/pfSuggestTextDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_l10n);
    d.Bind("TitleText", &Self::_titleText);
    d.Bind("PageText", &Self::_pageText);
    d.Bind("PageCounterText", &Self::_counterText);
    d.Bind("LeftButton", &Self::_leftButton);
    d.Bind("RightButton", &Self::_rightButton);
    d.OnClick("LeftButton", &Self::OnLeftClick);
    d.OnClick("RightButton", &Self::OnRightClick);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

void SuggestTextDialog::Init(const QString& title, const QString& text) {
    _titleText->RenderText(title);
    _text = text;
    Show(0);
}

int SuggestTextDialog::Pages() const {
    // Rounds up: 3000 units make 1 page, 3001 make 2, and an empty text still has 1.
    return std::max<int>(1, int((_text.size() + PAGE_LENGTH - 1) / PAGE_LENGTH));
}

QString SuggestTextDialog::PageOf(const QString& text, int page) {
    // Both ends take the same adjustment, so one page ends exactly where the next starts and
    // nothing is lost or repeated.
    const qsizetype start = Boundary(text, qsizetype(page) * PAGE_LENGTH);
    return text.sliced(start, Boundary(text, qsizetype(page + 1) * PAGE_LENGTH) - start);
}

void SuggestTextDialog::Show(int page) {
    // The arrows rely on this bound: a left click on page 0 asks for -1 and shows page 0 again.
    _page = std::clamp(page, 0, Pages() - 1);
    // The page is shown as typed, never read for tags.
    _pageText->RenderText(LiteralText(PageOf(_text, _page)));
    _counterText->RenderText(_l10n->Message(
        "#suggestPageCounter", {{"currentPage", QString::number(_page + 1)}, {"pages", QString::number(Pages())}}));
    _leftButton->SetActive(Pages() > 1);
    _rightButton->SetActive(Pages() > 1);
}

void SuggestTextDialog::OnLeftClick() {
    Show(_page - 1);
}

void SuggestTextDialog::OnRightClick() {
    Show(_page + 1);
}

void SuggestTextDialog::OnCloseClick() {
    _dialogManager->Hide(Owner());
}

} // namespace Taleon::Editor
