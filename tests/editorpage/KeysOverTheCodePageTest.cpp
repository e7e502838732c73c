#include "core/services/BrowserService.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/DialogKeys.h"
#include "editor/books/ui/BookDetailScreen.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/SaveScriptDialog.h"
#include "editor/script/model/ScriptLimits.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/support/EditorTest.h"
#include "platform/json/JsonText.h"
#include "platform/quick/Stage.h"
#include "platform/scene/Controls.h"
#include "platform/scene/SceneObject.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/forms/Inputs.h"
#include "webview/WebEngine.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// The browser's own processes keep a little of what they allocate, and its objects are freed through their bases.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:new_delete_type_mismatch=0";
}

namespace Taleon::Editor {
namespace {

// WebEngine and the page's scheme come before the application object, as in the editor's program.
const bool PREPARED = [] {
    WebEngine::Prepare();
    return true;
}();

constexpr int CHAPTER = 101; // The first chapter of "The Lighthouse", book 1.

/// The real editor with its real code page: keys go through the window as an author's would.
class KeysOverTheCodePage : public EditorTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(PREPARED);
        // The exports write into the working folder.
        _previous = QDir::currentPath();
        QDir::setCurrent(_exports.path());
        StartAs(UserRole::ADMIN);
        auto chapter = New<Chapter>();
        chapter->Id = CHAPTER;
        chapter->BookId = 1;
        chapter->Season = 2;
        chapter->Serie = 7;
        chapter->Title = "The Storm";
        Get<ScreenManager>()->LoadScreen<ChapterEditorScreen>(chapter, ChapterEditorScreen::Settings{}, nullptr);
        _screen = WaitForScreen<ChapterEditorScreen>();
        WaitReal("the code page", [this] {
            return _screen->CodePanel() && !_screen->CodePanel()->Initializing() && _screen->Toolbar() &&
                   _screen->RightPanel();
        });
        Settle();
    }

    void TearDown() override { QDir::setCurrent(_previous); }

    /// The page answers in real time, from processes of its own.
    void WaitReal(const QString& what, const std::function<bool()>& condition, int milliseconds = 60000) {
        const QDeadlineTimer deadline(milliseconds);
        while (!condition()) {
            if (deadline.hasExpired()) {
                throw TimeoutException("waited in vain for " + what);
            }
            Step();
            QThread::msleep(5);
        }
    }

    void Settle(int milliseconds = 400) {
        const QDeadlineTimer pause(milliseconds);
        while (!pause.hasExpired()) {
            Step();
            QThread::msleep(5);
        }
    }

    /// A key as the keyboard gives it, with the text it types.
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&Stage::Get().Window(), Qt::Key(key), modifiers);
        Settle(150);
    }

    QString Text() const { return _screen->ScriptManager()->Text(); }

    void TypeKeys(const QString& text) {
        for (const QChar character : text) {
            QTest::keyClick(&Stage::Get().Window(), character.toLatin1());
        }
        Settle(150);
    }

    /// What the page has selected.
    QString Selection() {
        QString selected;
        bool answered = false;
        _screen->CodePanel()
            ->GetSelectedCode()
            .Then([&](const JsonValue& value) {
                selected = value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
                answered = true;
            })
            .Done();
        WaitReal("the selection", [&] { return answered; });
        return selected;
    }

    /// As a click on the page does.
    void TakeTheKeys() {
        _screen->CodePanel()->ListenInput(true);
        WaitReal("the page's keys", [this] { return _screen->CodePanel()->HasKeyboard(); });
        Settle();
    }

    /// The page's own text, as its editor holds it.
    QString PageText() {
        const auto browsers = _screen->CodePanel()->Owner()->GetComponentsInChildren<BrowserWrapper>();
        EXPECT_EQ(browsers.size(), 1u);
        QString text;
        bool answered = false;
        browsers.front()
            ->CallFunction("getText")
            .Then([&](const JsonValue& value) {
                text = JsonRules::TextOf(value["text"]);
                answered = true;
            })
            .Done();
        WaitReal("the page's text", [&] { return answered; });
        return text;
    }

    /// Closes what is still open by its close button, else by its first button; the question whether to throw away
    /// what a key typed into a dialog is answered yes.
    void CloseDialogs() {
        for (int tries = 0; tries < 5 && Dialogs()->HasAnyDialog(); ++tries) {
            WaitReal("a dialog to finish opening", [] { return bool(Dialogs()->TopOpenDialogObject()); });
            const Ref<SceneObject> top = Dialogs()->TopOpenDialogObject();
            Ref<SceneObject> button = top->GetComponent<ConfirmKeeping>() ? top->FindDescendant("YesButton")
                                      : top->GetComponent<Confirm>()
                                          ? top->FindDescendant(top->View().Read<QString>("defaultName"))
                                          : DialogKeys::CloseButtonOf(top);
            if (!button) {
                const auto buttons = Dialogs()->TopOpenDialogObject()->GetComponentsInChildren<Button>();
                ASSERT_FALSE(buttons.empty());
                button = buttons.front()->Owner();
            }
            Tap(button);
            Settle();
        }
        ASSERT_FALSE(Dialogs()->HasAnyDialog());
    }

    Ref<ChapterEditorScreen> _screen;
    QTemporaryDir _exports;
    QString _previous;
};

// Return, Space and Escape that answer or close a message go to the message alone: the script stays as it was, with
// the caret in the text and with the whole text selected, and the page has its keys again once the message is gone.
TEST_F(KeysOverTheCodePage, AKeyThatClosesAMessageNeverReachesTheText) {
    struct Opener {
        const char* Name;
        const char* Button;
        bool SelectAll;
    };
    const Opener openers[] = {
        {"the FDX export's message", "Fdx", false}, {"the FDX export's message over a selection", "Fdx", true},
        {"the statistics", "Statistic", true},      {"the check's result", "BugCheck", true},
        {"the save dialog", "Save", true},          {"the bundle list's message", "Bundles", true}};
    const QString before = Text();
    ASSERT_FALSE(before.isEmpty());
    for (const Opener& opener : openers) {
        for (const int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) {
            SCOPED_TRACE(std::string(opener.Name) + ", key " + QKeySequence(key).toString().toStdString());
            WaitReal("the page's keys", [this] { return _screen->CodePanel()->HasKeyboard(); });
            if (opener.SelectAll) {
                Key(Qt::Key_A, Qt::ControlModifier);
            }
            Tap(opener.Button);
            WaitReal("a dialog", [] { return bool(Dialogs()->TopOpenDialogObject()); });
            Settle();
            EXPECT_FALSE(_screen->CodePanel()->HasKeyboard());
            Key(key);
            Settle();
            CloseDialogs();
            WaitReal("the page's keys back", [this] { return _screen->CodePanel()->HasKeyboard(); });
            Settle();
            ASSERT_EQ(Text(), before);
            ASSERT_FALSE(_screen->ScriptManager()->Modified());
        }
    }
    // The keys reach the page again: the check above was not made on a page that hears nothing.
    Key(Qt::Key_End, Qt::ControlModifier);
    Key(Qt::Key_X);
    WaitReal("the typed letter", [&] { return Text() != before; });
    EXPECT_EQ(Text(), before + "x");
}

// A chapter that opens, from the book's list of chapters as from anywhere, has the keys in its text at once: what is
// typed without a click lands there, and so it does again once a dialog over the page has closed by its key.
TEST_F(KeysOverTheCodePage, AnOpenedChapterTakesTheKeysWithoutAClick) {
    const QString before = Text();
    Key(Qt::Key_End, Qt::ControlModifier);
    TypeKeys("x");
    WaitReal("the first typed letter", [&] { return Text() == before + "x"; }, 8000);

    Key(Qt::Key_S, Qt::ControlModifier);
    WaitForDialog<SaveScriptDialog>();
    Settle();
    Key(Qt::Key_Escape);
    WaitReal("the save dialog gone", [] { return !Dialogs()->HasAnyDialog(); });
    TypeKeys("y");
    WaitReal("the letter after the dialog", [&] { return Text() == before + "xy"; }, 8000);

    // The road of an author: back to the book's chapters, and the chapter's own button in their list.
    Tap("BackButton");
    WaitForDialog<ConfirmWithCancel>();
    Tap("NoButton");
    WaitForScreen<BookDetailScreen>();
    WaitFor("the rows", [] { return !FindAll("EditorButton").empty(); });
    Settle();
    const Ref<ChapterEditorScreen> left = _screen;
    Tap(FindAll("EditorButton").front());
    WaitReal("the chapter again", [this, &left] {
        _screen = Get<ScreenStructureManager>()->ScreenUiContainer()->Parent()->GetComponent<ChapterEditorScreen>();
        return _screen && _screen != left && _screen->CodePanel() && !_screen->CodePanel()->Initializing();
    });
    Settle();
    const QString opened = Text();
    Key(Qt::Key_Home, Qt::ControlModifier);
    TypeKeys("z");
    WaitReal("the letter in the chapter opened from its list", [&] { return Text() == "z" + opened; }, 8000);
}

// The toolbar's search opens the page's search bar with the keyboard in it, even when a field of a panel had it: the
// typed words search and Return goes to the match; Ctrl+G asks for a line and goes there.
TEST_F(KeysOverTheCodePage, TheSearchBarTakesTheKeyboardAndCtrlGGoesToALine) {
    const QString before = Text();
    const int lemons = int(before.indexOf("lemons"));
    ASSERT_GE(lemons, 0);
    Tap("Variable");
    const Ref<InputField> field = WaitFor("VariablePanel/SearchInput")->GetComponent<InputField>();
    Tap("VariablePanel/SearchInput");
    TypeKeys("x");
    ASSERT_EQ(field->Text(), "x");

    Tap("Search");
    Settle();
    TypeKeys("lemons");
    Key(Qt::Key_Return);
    EXPECT_EQ(field->Text(), "x") << "the keys went to the search bar";
    EXPECT_EQ(Selection(), "lemons");
    Key(Qt::Key_Escape);
    EXPECT_EQ(Text(), before);

    Key(Qt::Key_G, Qt::ControlModifier);
    TypeKeys("29");
    Key(Qt::Key_Return);
    WaitReal("the caret on line 29", [this] { return _screen->CodePanel()->CaretRow() == 28; });
    EXPECT_EQ(_screen->CurrentLine(), 29);
    EXPECT_EQ(Text(), before);
}

// F6 lends the keys to the toolbar, where letters type nothing into the text, and takes them back. Escape in the
// page closes its search bar first; with nothing of the page's open it goes back to the book.
TEST_F(KeysOverTheCodePage, F6LendsTheKeysToTheToolbarAndEscapeClosesTheBarBeforeItLeaves) {
    const QString before = Text();
    TakeTheKeys();
    Key(Qt::Key_F6);
    WaitReal("the keys on the toolbar", [this] { return !_screen->CodePanel()->HasKeyboard(); });
    TypeKeys("qq");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Text(), before);
    Key(Qt::Key_F6);
    WaitReal("the page's keys", [this] { return _screen->CodePanel()->HasKeyboard(); });
    Settle();

    Key(Qt::Key_F, Qt::ControlModifier);
    Settle();
    Key(Qt::Key_Escape);
    Settle(800);
    EXPECT_TRUE(IsScreen<ChapterEditorScreen>()) << "the bar closed, and nothing else";
    EXPECT_FALSE(Dialogs()->HasAnyDialog());
    Key(Qt::Key_Escape);
    WaitReal("the book", [] { return IsScreen<BookDetailScreen>(); });
}

// What the author types, undoes, redoes and pastes, and saves with Ctrl+S straight after the last key, is what the
// server keeps: the program's copy of the text is the page's own at every step, and the save sends it.
TEST_F(KeysOverTheCodePage, AChapterSavedRightAfterAKeyIsWhatWasTyped) {
    const QString before = Text();
    QStringList pasted;
    for (int row = 0; row < 60; ++row) {
        pasted << QString("@author The beam turned for the %1th time.").arg(row);
    }
    TakeTheKeys();
    Key(Qt::Key_End, Qt::ControlModifier);
    Key(Qt::Key_Return);
    TypeKeys("hello");
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Key(Qt::Key_Return);
    QGuiApplication::clipboard()->setText(pasted.join('\n'));
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(_screen->CodePanel()->Text(), PageText());

    // The last key and the save, with no pause between them.
    QTest::keyClick(&Stage::Get().Window(), 'x');
    QTest::keyClick(&Stage::Get().Window(), Qt::Key_S, Qt::ControlModifier);
    const Ref<SaveScriptDialog> dialog = WaitForDialog<SaveScriptDialog>();
    dialog->DescriptionInput()->SetText("typed");
    const int version = _screen->ScriptManager()->VersionIndex();
    Tap("SaveButton");
    WaitReal("the save", [&] { return _screen->ScriptManager()->VersionIndex() > version; });
    Settle();

    const QString typed = before + "\nhello\n" + pasted.join('\n').chopped(1) + "x";
    EXPECT_EQ(PageText(), typed);
    const StandIn::Json saved =
        PostEditorApi("scripts/currentSnapshot", EditorToken(UserRole::ADMIN), {{"chapterId", CHAPTER}}).Parsed();
    EXPECT_EQ(QString::fromStdString(saved["text"].get<std::string>()), typed);
    EXPECT_FALSE(_screen->ScriptManager()->Modified());
}

// A key typed just before the back button is a change like any other: leaving asks about it.
TEST_F(KeysOverTheCodePage, LeavingRightAfterAKeyAsksAboutIt) {
    TakeTheKeys();
    Key(Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&Stage::Get().Window(), 'x');
    Tap("BackButton");
    WaitForDialog<ConfirmWithCancel>();
    EXPECT_TRUE(_screen->ScriptManager()->Modified());
    EXPECT_EQ(Text(), PageText());
}

// Every character an author can type or paste goes through the editor and the save whole: the server keeps the text as
// the page shows it.
TEST_F(KeysOverTheCodePage, EveryCharacterTypedOrPastedIsSavedAsItIs) {
    const QString nul(QChar(0));
    const QStringList texts = {"\U0001F30A wave", "\U0001F468\u200D\U0001F469\u200D\U0001F467",
                               "e\u0301te\u0301", "\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627",
                               "a" + nul + "b",   "\u0001\u0007\u001B\u007F\u0085",
                               "\uFEFFstart"};
    const QString before = Text();
    TakeTheKeys();
    Key(Qt::Key_End, Qt::ControlModifier);
    QString typed = before;
    for (const QString& text : texts) {
        Key(Qt::Key_Return);
        for (const char32_t code : text.toUcs4()) {
            QTest::sendKeyEvent(QTest::Click, &Stage::Get().Window(), Qt::Key(code), QString::fromUcs4(&code, 1), {});
        }
        typed += "\n" + text;
        WaitReal("the typed text", [&] { return Text() == typed; }, 8000);
        // The browser reads the clipboard in its own time: the next text waits for it.
        QGuiApplication::clipboard()->setText(" [" + text + "]");
        Key(Qt::Key_V, Qt::ControlModifier);
        typed += " [" + text + "]";
        WaitReal("the pasted text", [&] { return Text() == typed; }, 8000);
    }
    EXPECT_EQ(PageText(), typed);

    QTest::keyClick(&Stage::Get().Window(), Qt::Key_S, Qt::ControlModifier);
    const Ref<SaveScriptDialog> dialog = WaitForDialog<SaveScriptDialog>();
    dialog->DescriptionInput()->SetText("every character");
    const int version = _screen->ScriptManager()->VersionIndex();
    Tap("SaveButton");
    WaitReal("the save", [&] { return _screen->ScriptManager()->VersionIndex() > version; });
    const StandIn::Json saved =
        PostEditorApi("scripts/currentSnapshot", EditorToken(UserRole::ADMIN), {{"chapterId", CHAPTER}}).Parsed();
    EXPECT_EQ(QString::fromStdString(saved["text"].get<std::string>()), typed);
}

// A paste or an import that would make a line longer than the editor takes is refused with a word that names the line,
// before any of it reaches the program; the chapter stays as it was and the next key lands.
TEST_F(KeysOverTheCodePage, ALineTooLongForTheEditorIsRefusedWithAWord) {
    const QString before = Text();
    const QString word(ScriptLimits::MAX_LINE_LENGTH + 1, u'w');
    const auto refusedWith = [this, &before](const QString& line) {
        WaitForDialog<Alert>();
        const QString shown = VisibleTexts(Dialogs()->TopOpenDialogObject()).join(' ');
        EXPECT_TRUE(shown.contains("line " + line + " ")) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QString::number(ScriptLimits::MAX_LINE_LENGTH))) << shown.toStdString();
        CloseDialogs();
        WaitReal("the page's keys back", [this] { return _screen->CodePanel()->HasKeyboard(); });
        EXPECT_EQ(Text(), before);
        EXPECT_FALSE(_screen->ScriptManager()->Modified());
    };
    TakeTheKeys();
    Key(Qt::Key_Home, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(word);
    Key(Qt::Key_V, Qt::ControlModifier);
    refusedWith("1");

    _screen->CodePanel()->GoToRow(2);
    WaitReal("the caret on row 2", [this] { return _screen->CodePanel()->CaretRow() == 2; });
    _screen->CodePanel()->InsertAtCurrentRow("@anna Hi\n" + word);
    refusedWith("4");

    Key(Qt::Key_Home, Qt::ControlModifier);
    Key(Qt::Key_X);
    WaitReal("the typed letter", [&] { return Text() != before; });
    EXPECT_EQ(Text(), "x" + before);
}

// A chapter of every character an author can write, a byte-order mark first, opens in the real page, takes a key and is
// saved again as it was, with the key: the server holds it character for character. Lines that end in CRLF keep it,
// the new one too; a chapter of mixed line ends is told at opening which line's end changes, and is saved with the
// line end most of its lines have.
TEST_F(KeysOverTheCodePage, EveryCharacterOfAChapterComesBackFromThePageAsItWas) {
    const QString bom(QChar(0xFEFF));
    const QString every = bom + QString("@hero Hi") + QChar(0) +
                          QString::fromUtf8("there \xF0\x9F\x8C\x8A e\xCC\x81 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\n") +
                          bom + "@hero " + QChar(1) + QChar(0x1F) + QChar(0x7F) + " end";
    struct Case {
        const char* What;
        QString Written;
        /// The line that the alert at opening names, if any.
        QString Named;
        /// What the page holds of it, and its line end.
        QString Opened;
        QString LineEnd = "\n";
        /// Whether a new line is typed before the key: a Return indents it as the line above, which the first case's
        /// byte-order mark would count as a space.
        bool NewLine = true;
    };
    QString crlf = every;
    crlf.replace("\n", "\r\n");
    crlf += "\r\n@hero two\r\n";
    const Case cases[] = {
        {"every character", every, "", every, "\n", false},
        {"lines ending in CRLF", crlf, "", crlf, "\r\n"},
        {"mostly CRLF, a LF on line 3", "a\r\nb\r\nc\nd\r\ne", "3", "a\r\nb\r\nc\r\nd\r\ne", "\r\n"},
        {"a lone CR on line 2", "a\nb\rc\nd", "2", "a\nb\nc\nd"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.What);
        const StandIn::Json current =
            PostEditorApi("scripts/currentSnapshot", EditorToken(UserRole::ADMIN), {{"chapterId", CHAPTER}}).Parsed();
        // As the editor sends it: a text of the test's own would lose its first byte-order mark on the way.
        const QByteArray form = "chapterId=" + QByteArray::number(CHAPTER) +
                                "&prevHistoryId=" + QByteArray::number(current["id"].get<int>()) +
                                "&prevIndex=" + QByteArray::number(current["index"].get<int>()) +
                                "&text=" + each.Written.toUtf8().toPercentEncoding();
        ASSERT_EQ(Server()
                      .SendForm("POST", "/editor-api/scripts/save", form,
                                "Authorization: Bearer " + EditorToken(UserRole::ADMIN).toUtf8() + "\r\n")
                      .Status,
                  200);
        auto chapter = New<Chapter>();
        chapter->Id = CHAPTER;
        chapter->BookId = 1;
        chapter->Title = "The Storm";
        const Ref<ChapterEditorScreen> before = _screen;
        Get<ScreenManager>()->LoadScreen<ChapterEditorScreen>(chapter, ChapterEditorScreen::Settings{}, nullptr);
        const auto shown = [] {
            return Get<ScreenStructureManager>()->ScreenUiContainer()->Parent()->GetComponent<ChapterEditorScreen>();
        };
        WaitReal("the chapter again", [&] {
            const Ref<ChapterEditorScreen> screen = shown();
            return screen && screen != before && screen->CodePanel() && !screen->CodePanel()->Initializing();
        });
        _screen = shown();
        Settle();
        if (!each.Named.isEmpty()) {
            WaitForDialog<Alert>();
            const QString told = VisibleTexts(Dialogs()->TopOpenDialogObject()).join(' ');
            EXPECT_TRUE(told.contains("line " + each.Named + " ")) << told.toStdString();
            EXPECT_TRUE(told.contains(each.LineEnd == "\r\n" ? "ending in CR LF" : "ending in LF"))
                << told.toStdString();
            CloseDialogs();
        }
        EXPECT_FALSE(Dialogs()->HasAnyDialog());
        EXPECT_EQ(PageText(), each.Opened);

        TakeTheKeys();
        Key(Qt::Key_End, Qt::ControlModifier);
        if (each.NewLine) {
            Key(Qt::Key_Return);
        }
        TypeKeys("x");
        const QString typed = each.Opened + (each.NewLine ? each.LineEnd : QString()) + "x";
        WaitReal("the typed text", [&] { return Text() == typed; }, 8000);
        QTest::keyClick(&Stage::Get().Window(), Qt::Key_S, Qt::ControlModifier);
        const Ref<SaveScriptDialog> dialog = WaitForDialog<SaveScriptDialog>();
        const int version = _screen->ScriptManager()->VersionIndex();
        Tap("SaveButton");
        WaitReal("the save", [&] { return _screen->ScriptManager()->VersionIndex() > version; });
        Settle();
        const StandIn::Json saved =
            PostEditorApi("scripts/currentSnapshot", EditorToken(UserRole::ADMIN), {{"chapterId", CHAPTER}}).Parsed();
        EXPECT_EQ(QByteArray::fromStdString(saved["text"].get<std::string>()), typed.toUtf8());
        EXPECT_FALSE(_screen->ScriptManager()->Modified());
    }
}

} // namespace
} // namespace Taleon::Editor
