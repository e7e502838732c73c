/*
 * Checks the emoji picker that belongs to the text input of a news form. The fixture opens the
 * form, keeps the input and returns the picker's handler once its emoji are listed. The test then
 * moves the caret, opens the panel and clicks links, and compares the text of the input with the
 * pictures it draws. A separate small test covers how the name of an emoji group becomes a key.
 */
#include "editor/admin/smiles/SmilePanel.h"
#include "editor/liveops/news/GameNewsDialogs.h"
#include "editor/support/EditorTest.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Graphics.h"
#include "ui/forms/Dropdown.h"

#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>

namespace Taleon::Editor {
namespace {

TEST(SmileGroups, AGroupsKeyHasUnderscoresForBlanksAndTheWordAndForItsAmpersand) {
    // The letters keep their case in the key, while the translation looked up for this group
    // further down is written in small letters.
    EXPECT_EQ(SmilePanelHandler::GroupKey("Smileys & Emotion"), "smiles_Smileys_and_Emotion");
    EXPECT_EQ(SmilePanelHandler::GroupKey("Flags"), "smiles_Flags");
}

class SmilePanels : public EditorTest {
protected:
    Ref<SmilePanelHandler> OpenNewsText() {
        StartAs(UserRole::ADMIN);
        WaitFor("GameNewsButton");
        Tap("GameNewsButton");
        WaitFor("CreateButton");
        Tap("CreateButton");
        const Ref<CreateNewsDialog> form = WaitForDialog<CreateNewsDialog>();
        // DrawnSprites and the test read this field, so OpenNewsText has to run before either of
        // them uses it.
        _input = form->Owner()->FindDescendant("DescriptionInput")->GetComponent<InputField>();
        WaitFor("the picker",
                [this] { return bool(_input->Owner()->GetComponentInChildren<SmilePanelHandler>(true)); });
        const Ref<SmilePanelHandler> handler = _input->Owner()->GetComponentInChildren<SmilePanelHandler>(true);
        WaitFor("the emoji", [handler] {
            return !handler->Owner()->FindDescendant("SmilesList")->GetComponent<Label>()->Text().isEmpty();
        });
        return handler;
    }

    /// The pictures that the input draws.
    int DrawnSprites() const {
        auto* edit = _input->Owner()->View().Read<QQuickItem*>("input");
        const QTextDocument* document = edit->property("textDocument").value<QQuickTextDocument*>()->textDocument();
        int images = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                // Qt holds an inline image as one character, and equal neighbouring images can
                // share a fragment. Adding the fragment's length therefore counts each picture,
                // where adding one could count too few.
                images += fragment.fragment().charFormat().isImageFormat() ? fragment.fragment().length() : 0;
            }
        }
        return images;
    }

    Ref<InputField> _input;
};

TEST_F(SmilePanels, TwoEmojiClicksInsertTwoSpriteTagsAtTheCaretDrawnAsPictures) {
    const Ref<SmilePanelHandler> handler = OpenNewsText();
    const Ref<SceneObject> button = handler->Owner()->FindDescendant("CallButton");
    EXPECT_FALSE(button->IsActiveSelf());
    _input->SetText("Hello world");
    // The call button is hidden until the input has the focus, so this must come before the tap on
    // it.
    _input->SetFocused(true);
    WaitFor("the call button", [button] { return button->IsActiveSelf(); });
    // Position 5 lies right after "Hello". The short step lets the handler take over the caret
    // before its own position is compared.
    _input->SetCaretPosition(5);
    Step(0.1);
    EXPECT_EQ(handler->CursorPosition(), 5);

    Tap(button);
    const Ref<SceneObject> panel = handler->Owner()->FindDescendant("Panel");
    WaitFor("the panel", [panel] { return panel->IsActiveSelf(); });
    const Ref<Dropdown> groups = handler->Owner()->FindDescendant("CategoryDropdown")->GetComponent<Dropdown>();
    EXPECT_EQ(groups->Value(), "smiles_Smileys_and_Emotion");
    EXPECT_EQ(groups->GetOptionValue(0), Translate("#smiles_smileys_and_emotion"));
    const Ref<Label> list = handler->Owner()->FindDescendant("SmilesList")->GetComponent<Label>();
    EXPECT_TRUE(list->Text().startsWith(R"(<link="1f600"><sprite name="1f600"></link> )"));
    Shot("SmilePanelOpen");
    // The input keeps its place below its caption, and a panel with no room under the input opens above it.
    const Rect inputRect = _input->Owner()->WorldRect();
    const Rect panelRect = panel->WorldRect();
    EXPECT_GE(panelRect.Y, 0);
    EXPECT_LE(panelRect.Max().Y, float(Screenshot().height()));
    EXPECT_TRUE(panelRect.Max().Y <= inputRect.Y || panelRect.Y >= inputRect.Max().Y);
    auto* field = qobject_cast<QQuickItem*>(_input->Owner()->View().Get());
    const QList<QQuickItem*> column = field->parentItem()->childItems();
    const qsizetype at = column.indexOf(field);
    // This also covers -1, when the field is not among its parent's children. Without a
    // predecessor, reading column[at - 1] would fall outside the list.
    ASSERT_GT(at, 0);
    EXPECT_TRUE(
        QStringList({"#newsText", Translate("#newsText")}).contains(column[at - 1]->property("text").toString()));

    list->OnLinkClicked("1f600");
    list->OnLinkClicked("1f60d");
    EXPECT_EQ(_input->Text(), R"(Hello<sprite name="1f600"><sprite name="1f60d"> world)");
    EXPECT_EQ(DrawnSprites(), 2);
    // Each tag is 21 characters long, so the caret moves from 5 to 47. It must end after the
    // second tag for the emoji to stand in the order they were clicked.
    EXPECT_EQ(_input->CaretPosition(), 5 + 2 * 21);
    list->OnLinkClicked("");
    EXPECT_EQ(DrawnSprites(), 2) << "a click beside the emoji inserts nothing";
    Shot("SmilePanelInserted");

    _input->SetFocused(false);
    Step(0.1);
    // The last insertion ended at position 47, but the new text has only 2 characters, so the next
    // tag must go in at 2.
    _input->SetText("Hi");
    list->OnLinkClicked("1f600");
    EXPECT_EQ(_input->Text(), R"(Hi<sprite name="1f600">)") << "a point past the shortened text's end is its end";

    groups->SetValueIndex(8);
    groups->OnDropdownValueChanged(8, groups->Value());
    // An emoji made of two code points is named by both, joined with a hyphen.
    EXPECT_NE(list->Text().indexOf("1f1ec-1f1e7"), -1) << "the flags";

    handler->ClosePanel();
    // The input has already lost the focus, so closing must leave the call button hidden along
    // with the panel.
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_FALSE(button->IsActiveSelf());
}

} // namespace
} // namespace Taleon::Editor
