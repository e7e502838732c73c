#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/DialogKeys.h"
#include "editor/library/ui/EditBookDialog.h"
#include "editor/support/EditorTest.h"

namespace Taleon::Editor {
namespace {

class CommonDialogs : public EditorTest {
protected:
    void SetUp() override { StartAs(UserRole::REVIEWER); }

    QStringList Seen;
};

TEST_F(CommonDialogs, AConfirmRunsOnlyTheChosenActionBeforeItCloses) {
    for (const char* button : {"YesButton", "NoButton"}) {
        Dialogs()->ShowModal<Confirm>("Title", "Question", Action<>([this] { Seen << "yes"; }),
                                      Action<>([this] { Seen << "no"; }));
        WaitForDialog<Confirm>();
        Tap(button);
        WaitUntilClosed<Confirm>();
    }
    Dialogs()->ShowModal<ConfirmScroll>("Title", "A long question", Action<>([this] { Seen << "yes"; }), Action<>());
    WaitForDialog<ConfirmScroll>();
    Tap("NoButton");
    WaitUntilClosed<ConfirmScroll>();
    EXPECT_EQ(Seen, (QStringList{"yes", "no"}));
}

TEST_F(CommonDialogs, TheScriptConflictReportsWhichVersionWasChosenOnce) {
    for (const char* button : {"YesButton", "NoButton"}) {
        Dialogs()->ShowModal<ScriptConflictDialog>(
            "Attention", "Two versions", "The server's", "Mine",
            Action<bool>([this](bool server) { Seen << (server ? "server" : "mine"); }));
        WaitForDialog<ScriptConflictDialog>();
        EXPECT_TRUE(Shows("The server's"));
        Tap(button);
        WaitUntilClosed<ScriptConflictDialog>();
    }
    EXPECT_EQ(Seen, (QStringList{"server", "mine"}));
}

TEST_F(CommonDialogs, AnAlertClosesOnEitherButtonAndALongAlertGoesAtOnce) {
    for (const char* button : {"OkButton", "CloseButton"}) {
        Dialogs()->ShowModal<Alert>("Saved", Action<>([this] { Seen << "closed"; }));
        WaitForDialog<Alert>();
        Tap(button);
        WaitUntilClosed<Alert>();
    }
    Dialogs()->ShowModal<Alert>("Without a callback", Action<>());
    WaitForDialog<Alert>();
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<Alert>();
    EXPECT_EQ(Seen, (QStringList{"closed", "closed"}));

    Get<UIService>()->Create(UiModel::Create<LongAlert>(QString("A long text")).Container(ContainerType::SAFE_AREA));
    WaitFor("pfLongAlert");
    Shot("LongAlert");
    Tap("OkButton");
    Step();
    EXPECT_FALSE(Find("pfLongAlert"));
}

TEST_F(CommonDialogs, AWaitingNoticeStaysUntilItsCallerClosesIt) {
    Dialogs()->ShowModal<AlertWithoutButton>("Please wait", Action<>([this] { Seen << "closed"; }));
    const Ref<AlertWithoutButton> notice = WaitForDialog<AlertWithoutButton>();
    PressKey(Qt::Key_Escape);
    Step(SETTLE_SECONDS);
    EXPECT_TRUE(HasDialog<AlertWithoutButton>());
    notice->Close();
    WaitUntilClosed<AlertWithoutButton>();
    EXPECT_EQ(Seen, QStringList{"closed"});
}

// Escape goes through the topmost dialog's close button: a question that wants an answer stays, and a dialog under
// an alert waits for the next press.
TEST_F(CommonDialogs, EscapeClosesTheTopmostDialogThatHasAWayOutAndOnlyThatOne) {
    Dialogs()->ShowModal<Confirm>("Title", "Question", Action<>([this] { Seen << "yes"; }),
                                  Action<>([this] { Seen << "no"; }));
    WaitForDialog<Confirm>();
    PressKey(Qt::Key_Escape);
    Step(SETTLE_SECONDS);
    ASSERT_TRUE(HasDialog<Confirm>());
    Tap("NoButton");
    WaitUntilClosed<Confirm>();

    Tap("LanguageButton");
    WaitForDialog<LanguageDialog>();
    Dialogs()->ShowModal<Alert>("On top", Action<>([this] { Seen << "alert"; }));
    WaitForDialog<Alert>();
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<Alert>();
    Step(SETTLE_SECONDS);
    EXPECT_TRUE(HasDialog<LanguageDialog>());
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<LanguageDialog>();
    EXPECT_EQ(Seen, (QStringList{"no", "alert"}));
}

class TopPanelEscape : public EditorTest {
protected:
    /// The topmost dialog's, or that of a list which the book screen opened in its own container.
    static Ref<SceneObject> OpenToolCloseButton() {
        if (Dialogs()->HasAnyDialog()) {
            return DialogKeys::CloseButtonOf(Dialogs()->TopOpenDialogObject());
        }
        for (const Ref<SceneObject>& child : Get<ScreenStructureManager>()->ScreenUiContainer()->Children()) {
            if (const Ref<SceneObject> close =
                    child->IsActiveInHierarchy() ? DialogKeys::CloseButtonOf(child) : nullptr) {
                return close;
            }
        }
        return nullptr;
    }
};

TEST_F(TopPanelEscape, EveryToolDialogOfTheBookListClosesOnEscape) {
    StartAs(UserRole::ADMIN);
    for (const char* tool : {"BackgroundButton", "MusicButton", "ItemsButton", "LanguageButton", "IncreaseRewardButton",
                             "PromoButton", "GameNewsButton", "BookOfferButton", "SuggestTranslationsButton",
                             "RatingsButton", "RemoveItemButton", "GdprButton", "FortuneWardrobeButton"}) {
        SCOPED_TRACE(tool);
        Tap(tool);
        WaitFor("its dialog", [] { return bool(OpenToolCloseButton()); });
        Step(SETTLE_SECONDS);
        PressKey(Qt::Key_Escape);
        WaitFor("no dialog", [] { return !Dialogs()->HasAnyDialog() && !OpenToolCloseButton(); });
    }
}

} // namespace
} // namespace Taleon::Editor
