/*
 * Shows an item's picture with its texts and a button to take it. Start runs Open, which waits for
 * the picture before it plays the opening animation and lets input through. Confirming shuts input
 * off again, plays the closing animation and calls back after a fixed time.
 */
#include "game/story/choices/visual/ItemChoicePanel.h"

#include "game/story/choices/visual/PentaPanel.h"
#include "ui/Controller.h"

namespace Taleon {

namespace {

constexpr auto OPEN = "anThingOpen";
constexpr auto CLOSE = "anThingClose";
constexpr float CLOSE_DURATION = 1;

// Strips whole runs of quotes at both ends and keeps the inner ones: "'Anna's key'" becomes Anna's
// key.
QString Unquoted(QString text) {
    static const QRegularExpression OUTER_QUOTES(R"(^["']+|["']+$)");
    return text.remove(OUTER_QUOTES);
}

} // namespace

void ItemChoicePanel::Describe(Describer<ItemChoicePanel>& d) {
    using Self = ItemChoicePanel;
    d.Template("UI/Dialog/Stage/Choice/pfItemChoicePanel@embededsync");
    d.Inject(&Self::_translator);
    d.Bind("TitleText", &Self::_titleText);
    d.Bind("DescriptionText", &Self::_descriptionText);
    d.Bind("ConfirmTitle", &Self::_buttonText);
    d.Bind("pfDarkFog", &Self::_fogAnimator);
    d.Bind(&Self::_animator);
    d.BindController("pfPentaPanel", &Self::_penta);
    d.OnClick("ConfirmButton", &Self::OnConfirm);
    d.Awaits(OPEN);
    d.Awaits(CLOSE);
    d.Created(&Self::Init);
}

void ItemChoicePanel::Init(QString item, Action<> callback, const QString& title, const QString& itemName,
                           const QString& buttonText) {
    _item = std::move(item);
    _callback = std::move(callback);
    _titleText->RenderText(Unquoted(title));
    _descriptionText->RenderText(Unquoted(itemName));
    _buttonText->RenderText(GetConfirmText(buttonText));
    // Nothing can be confirmed before Open has finished loading.
    Owner()->SetBlocksRaycasts(false);
}

QString ItemChoicePanel::GetConfirmText(const QString& value) const {
    if (!value.isEmpty()) {
        return value;
    }
    // An empty text falls back on the translated word with its first letter raised, as "take" to
    // "Take".
    const QString take = _translator->Message("#take");
    return take.left(1).toUpper() + take.mid(1);
}

void ItemChoicePanel::Start() {
    Open().Forget();
}

Task<> ItemChoicePanel::Open() {
    // LoadImage logs a missing picture and returns, so the panel opens even without one.
    co_await _penta->LoadImage(_item);
    DestroyToken().ThrowIfCancellationRequested();
    _animator->Play(OPEN);
    Owner()->SetBlocksRaycasts(true);
}

Task<> ItemChoicePanel::OnConfirm() {
    // Comes first, so that a second click cannot run the callback again.
    Owner()->SetBlocksRaycasts(false);
    _animator->Play(CLOSE);
    _fogAnimator->SetTrigger("Close");
    // If the panel is destroyed during the wait, the callback is not called.
    co_await Delay(CLOSE_DURATION, DestroyToken());
    _callback();
}

} // namespace Taleon
