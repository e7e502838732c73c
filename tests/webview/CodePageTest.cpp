#include "core/services/BrowserService.h"
#include "core/services/PageText.h"
#include "platform/device/Application.h"
#include "platform/quick/Stage.h"
#include "platform/scene/Canvas.h"
#include "support/SceneTest.h"
#include "webview/WebEngine.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQuickItem>
#include <QTest>
#include <QThread>
#include <csignal>
#include <unistd.h>

// The browser's own processes keep a little of what they allocate, and its objects are freed through their bases.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}

namespace Taleon {
namespace {

// WebEngine and the page's scheme come before the application object, as in the editor's program.
const bool PREPARED = [] {
    WebEngine::Prepare();
    return true;
}();

QList<QByteArray> CommandLine(pid_t pid) {
    QFile file(QString("/proc/%1/cmdline").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split('\0') : QList<QByteArray>();
}

/// The page processes of this program's browser: a page process says so, or, forked from the browser's zygote, still
/// carries the zygote's command line.
std::vector<pid_t> PageProcesses() {
    std::map<pid_t, pid_t> parents;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        QFile stat("/proc/" + entry + "/stat");
        if (!number || !stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        // "pid (name) state ppid ...": the name may hold spaces.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1) {
            parents[pid] = pid_t(rest[1].toInt());
        }
    }
    std::vector<pid_t> found;
    for (const auto& [pid, parent] : parents) {
        pid_t above = parent;
        while (above > 1 && above != getpid()) {
            const auto next = parents.find(above);
            above = next == parents.end() ? 0 : next->second;
        }
        if (above != getpid() || parent == getpid()) {
            continue;
        }
        if (CommandLine(pid).contains("--type=renderer") || CommandLine(parent).contains("--type=zygote")) {
            found.push_back(pid);
        }
    }
    return found;
}

/// The real code page in its browser, off screen: what the page does with the calls of the program, and what it
/// reports back.
class CodePage : public SceneTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(PREPARED);
        const Ref<SceneObject> canvas = CreateCanvas();
        _browser = Instantiate("pfBrowserUI", canvas);
        _view = _browser->GetComponent<IWebView>();
        ASSERT_TRUE(_view);
        _view->RegisterFunction("onRowPositionChange",
                                [this](const JsonValue& args) { Reports.push_back({"onRowPositionChange", args}); });
        // As the program keeps its copy of the text.
        _view->RegisterFunction("onTextEdit", [this](const JsonValue& args) {
            Reports.push_back({"onTextEdit", args});
            EXPECT_TRUE(Copy.Apply(args[0].get<int>(), args[1])) << args.dump();
        });
        _view->SetUrl("localGame://index.html");
    }

    /// The page answers in real time, from processes of its own.
    void WaitReal(const QString& what, const std::function<bool()>& condition, int milliseconds = 30000) {
        const QDeadlineTimer deadline(milliseconds);
        while (!condition()) {
            ASSERT_FALSE(deadline.hasExpired()) << "waited for " << what.toStdString();
            Step();
            QThread::msleep(5);
        }
    }

    JsonValue Run(const QString& name, std::vector<JsonValue> args = {}) {
        bool failed = false;
        JsonValue value = Run(name, std::move(args), failed);
        EXPECT_FALSE(failed) << "the page failed " << name.toStdString();
        return value;
    }

    JsonValue Run(const QString& name, std::vector<JsonValue> args, bool& failed) {
        Promise<JsonValue> answer = _view->CallFunction(name, args);
        bool done = false;
        JsonValue value;
        answer
            .Then([&](const JsonValue& result) {
                value = result;
                done = true;
            })
            .Catch([&](const std::exception_ptr&) {
                failed = true;
                done = true;
            })
            .Done();
        WaitReal(name, [&] { return done; });
        // Callbacks that the call raised come over the same channel, right behind its answer.
        Settle();
        return value;
    }

    void Settle() {
        const QDeadlineTimer pause(150);
        while (!pause.hasExpired()) {
            Step();
            QThread::msleep(5);
        }
    }

    void Init(const QString& text, bool readOnly = false, int font = 0, int longestLine = 0,
              const QString& separator = "\n") {
        Copy.SetLineSeparator(separator);
        Copy.Reset(text, 0);
        Run("init", {text.toStdString(), JsonValue::array({"Mary", "Elias"}), readOnly, 1.0, font, longestLine,
                     separator.toStdString()});
    }

    /// The page's whole text, and the batches of records that it sent for it.
    std::pair<QString, int> PageTextNow() {
        const JsonValue answer = Run("getText");
        return {QString::fromStdString(answer["text"].get<std::string>()), answer["generation"].get<int>()};
    }

    std::vector<JsonValue> ReportsOf(const QString& name) const {
        std::vector<JsonValue> found;
        for (const auto& [reported, args] : Reports) {
            if (reported == name) {
                found.push_back(args);
            }
        }
        return found;
    }

    void Listen(bool listen) { _view->ListenInput(listen); }

    /// Adds page functions that look at the page's own document, as a script of the program's author would not.
    void AddProbe(const QString& script) {
        QMetaObject::invokeMethod(_browser->View().Read<QObject*>("webView"), "runJavaScript", Q_ARG(QString, script));
        Settle();
    }

    std::vector<std::pair<QString, JsonValue>> Reports;
    /// The text as the page's records make it.
    PageText Copy;

protected:
    Ref<SceneObject> _browser;
    Ref<IWebView> _view;
};

TEST_F(CodePage, APageMadeAheadWaitsHiddenAndGoesToTheNextBrowserOfItsAddressOnly) {
    // Browsers are made for the editor, on a desktop.
    const RuntimePlatform platform = std::exchange(Application::Options().Platform, RuntimePlatform::DESKTOP);
    const Finally restore([platform] { Application::Options().Platform = platform; });
    const Ref<SceneObject> services = SceneObject::Create("Services", CreateCanvas());
    const Ref<BrowserService> browsers = services->AddComponent<BrowserService>();
    browsers->PrepareForUI("localGame://index.html");
    ASSERT_TRUE(browsers->HasPrepared());
    ASSERT_EQ(services->ChildCount(), 1);
    const Ref<SceneObject> ahead = services->GetChild(0);
    EXPECT_FALSE(ahead->IsActiveSelf());
    Settle();

    const Ref<BrowserWrapper> page = browsers->CreateForUI("localGame://index.html");
    EXPECT_EQ(page->Owner(), ahead);
    EXPECT_TRUE(ahead->IsActiveSelf());
    EXPECT_FALSE(browsers->HasPrepared());
    bool answered = false;
    page->CallFunction("init", {"*label start", JsonValue::array(), false, 1.0, 0})
        .Then([&](const JsonValue&) { answered = true; })
        .Done();
    WaitReal("the page made ahead", [&] { return answered; });

    browsers->PrepareForUI("localGame://index.html");
    const Ref<SceneObject> second = services->GetChild(services->ChildCount() - 1);
    EXPECT_NE(second, ahead);
    const Ref<BrowserWrapper> other = browsers->CreateForUI("about:blank");
    EXPECT_NE(other->Owner(), second) << "another address, a browser of its own";
    Step();
    EXPECT_TRUE(::Taleon::IsDestroyed(second)) << "and the page made ahead goes";
}

TEST_F(CodePage, InitReportsNothingAndAFirstRowMoveIsReported) {
    Init("*label start\n    Mary: Hello\nElias: Hi");
    EXPECT_TRUE(Reports.empty());
    EXPECT_EQ(Run("getCurrentRow"), "*label start");

    Run("goToRow", {1});
    ASSERT_EQ(ReportsOf("onRowPositionChange").size(), 1u);
    EXPECT_EQ(ReportsOf("onRowPositionChange")[0], JsonValue::array({1, "    Mary: Hello"}));
    Run("goToRow", {99});
    EXPECT_EQ(ReportsOf("onRowPositionChange").back(), JsonValue::array({2, "Elias: Hi"})) << "rows are clamped";
    EXPECT_TRUE(ReportsOf("onTextEdit").empty());
}

TEST_F(CodePage, InsertAtCurrentRowFillsABlankRowOrOpensOneBelowWithTheSameIndentation) {
    Init("*label start\n    Mary: Hello\n\nElias: Hi");
    Run("goToRow", {1});
    Run("insertAtCurrentRow", {"*choice"});
    Run("insertAtCurrentRow", {"*end"});
    EXPECT_EQ(Copy.Text(), QString("*label start\n    Mary: Hello\n    *choice\n    *end\n\nElias: Hi"));
    EXPECT_EQ(Run("getCurrentRow"), "    *end");
    EXPECT_EQ(ReportsOf("onRowPositionChange").back(), JsonValue::array({3, "    *end"}));

    Run("goToRow", {4});
    Run("insertAtCurrentRow", {"*option"});
    EXPECT_EQ(Copy.Text(), QString("*label start\n    Mary: Hello\n    *choice\n    *end\n*option\nElias: Hi"));

    // A tab is taken along, a no-break space is not: before a command the game would show the line as a phrase.
    Init(QString("\tMary: Hello\n") + QChar(0xA0) + "Bye");
    Run("insertAtCurrentRow", {"*end"});
    Run("goToRow", {2});
    Run("insertAtCurrentRow", {"*end"});
    EXPECT_EQ(Copy.Text(), QString("\tMary: Hello\n\t*end\n") + QChar(0xA0) + "Bye\n*end");
}

TEST_F(CodePage, ReplaceCurrentRowKeepsTheCaretAndReportsNoMove) {
    Init("*zoom posX=5\n*label b");
    Run("goToRow", {0});
    const size_t moves = ReportsOf("onRowPositionChange").size();
    Run("replaceCurrentRow", {"*zoom posX=7", 0});
    EXPECT_EQ(Copy.Text(), QString("*zoom posX=7\n*label b"));
    EXPECT_EQ(ReportsOf("onRowPositionChange").size(), moves);
    EXPECT_EQ(Run("getCurrentRow"), "*zoom posX=7");

    const size_t changes = ReportsOf("onTextEdit").size();
    Run("replaceCurrentRow", {"*zoom posX=7", 0});
    EXPECT_EQ(ReportsOf("onTextEdit").size(), changes) << "the same text is no change";
    EXPECT_EQ(Run("replaceCurrentRow", {"*zoom posX=9", 1}), false) << "the caret left that row";
    EXPECT_EQ(ReportsOf("onTextEdit").size(), changes);
}

// An author who types a command on a new row and then clicks it or moves along it gets its panel.
TEST_F(CodePage, ANewRowIsReportedAndARowTypedSinceItsReportIsReportedOnTheNextMove) {
    Init("*label start\nMary: Hello");
    Run("goToRow", {0});
    Listen(true);
    Settle();
    PressKey(Qt::Key_End);
    PressKey(Qt::Key_Return);
    Settle();
    EXPECT_EQ(ReportsOf("onRowPositionChange").back(), JsonValue::array({1, ""}));
    const size_t moves = ReportsOf("onRowPositionChange").size();
    for (const QChar character : QString("*clothes")) {
        Type(character);
        Settle();
    }
    EXPECT_EQ(ReportsOf("onRowPositionChange").size(), moves) << "typing within a row moves nothing";
    EXPECT_EQ(Copy.Text(), QString("*label start\n*clothes\nMary: Hello"));
    PressKey(Qt::Key_Left);
    Settle();
    EXPECT_EQ(ReportsOf("onRowPositionChange").back(), JsonValue::array({1, "*clothes"}));
    PressKey(Qt::Key_Left);
    Settle();
    EXPECT_EQ(ReportsOf("onRowPositionChange").size(), moves + 1) << "reported once";
}

TEST_F(CodePage, APanelsQuickWritesAreOneUndoAndTheUndoneRowIsReportedAgain) {
    Init("*zoom posX=5\n*label b");
    Run("goToRow", {0});
    for (const char* line : {"*zoom posX=6", "*zoom posX=7", "*zoom posX=8"}) {
        Run("replaceCurrentRow", {line, 0});
    }
    Listen(true);
    Settle();
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Run("getCurrentRow"), "*zoom posX=5");
    EXPECT_EQ(ReportsOf("onRowPositionChange").back(), JsonValue::array({0, "*zoom posX=5"}));

    // Typed text between two writes parts them.
    Run("replaceCurrentRow", {"*zoom posX=6", 0});
    Run("insertAtCurrentPlace", {" "});
    Run("replaceCurrentRow", {"*zoom posX=7", 0});
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    Settle();
    const std::string row = Run("getCurrentRow").get<std::string>();
    EXPECT_NE(row.find("posX=6"), std::string::npos) << row;
}

// Whatever changes the text, by keys or by the program, the records that the page sends leave the program's copy
// equal to the page's own text, batch for batch.
TEST_F(CodePage, EveryKindOfEditLeavesTheProgramsCopyEqualToThePagesText) {
    QStringList many;
    for (int row = 0; row < 400; ++row) {
        many << QString("    @nadia =) the lamp %1, row by row").arg(row);
    }
    const QString first =
        "*label start\nMary: the lamp turned\n    Elias: Hi\n\n*zoom posX=5\nthe lamp again\n*goto start";
    Init(first);
    Run("goToRow", {1});
    Listen(true);
    Settle();
    const auto ctrl = [this](int key, Qt::KeyboardModifiers more = {}) { PressKey(key, Qt::ControlModifier | more); };
    struct Edit {
        const char* What;
        std::function<void()> Make;
        /// What the text shows afterwards, where the edit's own effect is worth a look.
        const char* Shows = "";
        /// A long text goes in pieces, each a batch of its own.
        size_t Batches = 1;
    };
    const Edit edits[] = {
        {"typing at a row's end", [&] { PressKey(Qt::Key_End), Type(" once more"); }},
        {"a new row", [&] { PressKey(Qt::Key_Return), Type("*clothes"); }},
        {"a backspace that joins two rows", [&] { PressKey(Qt::Key_Home), PressKey(Qt::Key_Backspace); }},
        {"a selection over three rows deleted",
         [&] {
             PressKey(Qt::Key_Down, Qt::ShiftModifier), PressKey(Qt::Key_Down, Qt::ShiftModifier);
             PressKey(Qt::Key_Delete);
         }},
        {"a paste of 400 rows",
         [&] {
             QGuiApplication::clipboard()->setText(many.join('\n'));
             ctrl(Qt::Key_V);
         },
         "the lamp 399, row by row"},
        {"a paste of 10,000 rows, which goes in pieces",
         [&] {
             QGuiApplication::clipboard()->setText(QStringList(25, many.join('\n')).join('\n'));
             ctrl(Qt::Key_V);
         },
         "", 3},
        // Pieces of a row end between characters, never inside one.
        {"a paste of one row of 400,000 characters",
         [&] {
             QGuiApplication::clipboard()->setText("x" + QString("\U0001F30A").repeated(200000));
             ctrl(Qt::Key_V);
         },
         "x\U0001F30A\U0001F30A", 3},
        {"typing over a selection of all", [&] { ctrl(Qt::Key_A), Type("x"); }},
        {"three undos, the paste among them", [&] { ctrl(Qt::Key_Z), ctrl(Qt::Key_Z), ctrl(Qt::Key_Z); }},
        {"two redos", [&] { ctrl(Qt::Key_Z, Qt::ShiftModifier), ctrl(Qt::Key_Z, Qt::ShiftModifier); }},
        {"replace all",
         [&] {
             ctrl(Qt::Key_R, Qt::ShiftModifier), Type("lamp"), PressKey(Qt::Key_Return);
             Type("LAMP!"), PressKey(Qt::Key_Return);
         },
         "the LAMP! 399, row by row"},
        {"a panel's write", [&] { Run("goToRow", {4}), Run("replaceCurrentRow", {"*zoom posX=75", 4}); }},
        {"a command put in below the caret", [&] { Run("insertAtCurrentRow", {"*choice"}); }},
        {"the dash's shortcut", [&] { ctrl(Qt::Key_Minus); }},
        {"a new text from the program, then a key", [&] { Init(first), PressKey(Qt::Key_X); }},
    };
    QString before = first;
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.What);
        const int batches = Copy.Generation();
        edit.Make();
        Settle();
        const auto [text, generation] = PageTextNow();
        if (edit.Batches > 1) {
            EXPECT_GE(generation - batches, int(edit.Batches));
        }
        EXPECT_NE(text, before) << "the edit changed nothing";
        EXPECT_TRUE(text.contains(edit.Shows)) << text.toStdString();
        EXPECT_EQ(Copy.Text(), text);
        EXPECT_EQ(Copy.Generation(), generation);
        // The sum by which a save checks the copy is the same on both sides.
        const JsonValue told = Run("getTextSum");
        EXPECT_EQ(told["sum"], JsonValue(int64_t(PageText::SumOf(text))));
        EXPECT_EQ(told["length"], JsonValue(int64_t(text.size())));
        before = text;
    }
}

// An imported chapter in place of the page's text: whole, in pieces too, one step to undo, the caret on its row.
TEST_F(CodePage, ReplaceTextPutsTheWholeTextInPlaceAsOneStepToUndoAndKeepsTheCaretsRow) {
    const QString first = "*label start\nMary: Hi\nElias: Bye\n*goto start";
    Init(first);
    Run("goToRow", {2});
    EXPECT_EQ(Run("gather", {5, 0, "*label start\nMary: Salut\n"}), JsonValue(true));
    EXPECT_EQ(Run("replaceText", {"Elias: Adieu\n*goto start", 5}), JsonValue(true));
    EXPECT_EQ(PageTextNow().first, "*label start\nMary: Salut\nElias: Adieu\n*goto start");
    EXPECT_EQ(Copy.Text(), PageTextNow().first);
    EXPECT_EQ(ReportsOf("onRowPositionChange").back(), JsonValue::array({2, "Elias: Adieu"}));
    Listen(true);
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(PageTextNow().first, first) << "one undo gives the chapter back";
    Run("replaceText", {"One line"});
    EXPECT_EQ(Run("getCurrentRow"), "One line") << "the caret within the shorter text";
}

// A long text from the program comes in pieces and goes in whole with the last one, one step to undo; a piece that does
// not follow the ones before it is refused, and so is the text that it was part of.
TEST_F(CodePage, ALongTextFromTheProgramGoesInWholeAsOneStepToUndo) {
    const QString first = "*label start\nMary: Hi";
    Init(first);
    Run("goToRow", {1});
    EXPECT_EQ(Run("gather", {3, 0, "Elias: one\n"}), JsonValue(true));
    EXPECT_EQ(Run("gather", {3, 1, "Elias: two\n"}), JsonValue(true));
    Run("insertAtCurrentRow", {"Elias: three", 3});
    EXPECT_EQ(PageTextNow().first, first + "\nElias: one\nElias: two\nElias: three");
    EXPECT_EQ(Copy.Text(), PageTextNow().first);
    Listen(true);
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(PageTextNow().first, first) << "one undo takes the whole text out";
    EXPECT_EQ(Run("gather", {4, 0, "Elias: one\n"}), JsonValue(true));
    EXPECT_EQ(Run("gather", {4, 2, "Elias: three\n"}), JsonValue(false));
    EXPECT_EQ(Run("insertAtCurrentRow", {"last", 4}), JsonValue(false));
    EXPECT_EQ(PageTextNow().first, first);
}

TEST_F(CodePage, AReadOnlyPageTakesNoEditsAndAnnotationsAndMarkersNeverFail) {
    Init("*label a\nMary: Hi", true, 9);
    Run("insertAtCurrentRow", {"*choice"});
    Run("insertAtCurrentPlace", {"—"});
    EXPECT_EQ(Run("replaceCurrentRow", {"*label b", 0}), false);
    EXPECT_TRUE(ReportsOf("onTextEdit").empty());

    const JsonValue annotations =
        JsonValue::array({JsonValue{{"line", 1}, {"text", "<b>No</b> label"}, {"type", "error"}},
                          JsonValue{{"line", 1}, {"text", "Long"}, {"type", "warning"}},
                          JsonValue{{"line", 40}, {"text", "Past the end"}, {"type", "info"}}});
    for (const auto& [name, args] :
         std::vector<std::pair<QString, std::vector<JsonValue>>>{{"showAnnotations", {annotations}},
                                                                 {"showAnnotations", {JsonValue::array()}},
                                                                 {"clearAnnotations", {}},
                                                                 {"showLineMarker", {2}},
                                                                 {"hideLineMarker", {}},
                                                                 {"changeFont", {}},
                                                                 {"updateCharacters", {JsonValue::array({"Nadia"})}},
                                                                 {"showSearchbox", {}}}) {
        Run(name, args);
    }
    EXPECT_EQ(Run("getCurrentRow"), "*label a") << "the marker moves no caret";
    bool failed = false;
    Run("noSuchFunction", {}, failed);
    EXPECT_TRUE(failed);
}

// A finding that names a character which cannot be seen marks it where it stands, and only it; clearing the findings
// clears the mark.
TEST_F(CodePage, AFindingMarksTheCharacterThatItNamesWhereItStands) {
    _browser->SetSize({800, 600});
    Init(QString("Hi\n*label a") + QChar(0) + "b\n@nadia" + QChar(0x00A0) + "x");
    AddProbe(R"(
        taleonPage.functions.probeSpots = function () {
            return Array.prototype.map.call(document.querySelectorAll(".annotation-spot"), function (spot) {
                var row = spot.closest(".CodeMirror-line");
                var rows = Array.prototype.slice.call(document.querySelectorAll(".CodeMirror-line"));
                return { row: rows.indexOf(row), type: spot.className.indexOf("annotation-spot-error") >= 0 ? "error"
                                                                                                            : "other",
                         units: spot.textContent.length, title: spot.title };
            });
        };
    )");
    Run("showAnnotations",
        {JsonValue::array(
            {JsonValue{{"line", 1}, {"text", "U+0000"}, {"type", "error"}, {"column", 8}, {"length", 1}},
             JsonValue{{"line", 2}, {"text", "U+00A0"}, {"type", "warning"}, {"column", 6}, {"length", 1}},
             JsonValue{{"line", 0}, {"text", "No place"}, {"type", "info"}}})});
    Settle();
    const JsonValue spots = Run("probeSpots");
    ASSERT_EQ(spots.size(), 2U) << spots.dump();
    EXPECT_EQ(spots[0]["row"], 1);
    EXPECT_EQ(spots[0]["type"], "error");
    EXPECT_EQ(spots[0]["title"], "U+0000");
    EXPECT_EQ(spots[1]["row"], 2);
    EXPECT_EQ(spots[1]["units"], 1);
    EXPECT_EQ(spots[1]["title"], "U+00A0");
    Run("clearAnnotations");
    EXPECT_TRUE(Run("probeSpots").empty());
}

TEST_F(CodePage, TheShortcutsTypeDashAndQuotesOnlyWhereTheTextMayChange) {
    const auto pressAll = [this] {
        Listen(true);
        Settle();
        for (const int key : {Qt::Key_Q, Qt::Key_Minus, Qt::Key_W}) {
            PressKey(key, Qt::ControlModifier);
            Settle();
        }
    };
    Init("");
    pressAll();
    EXPECT_EQ(Run("getCurrentRow"), "«—»");
    EXPECT_EQ(Copy.Text(), QString("«—»"));

    Init("Mary", true);
    Reports.clear();
    pressAll();
    EXPECT_EQ(Run("getCurrentRow"), "Mary");
    EXPECT_TRUE(ReportsOf("onTextEdit").empty());
}

constexpr auto FOCUS_PROBE = R"(
    taleonPage.functions.probeFocus = function () {
        var focused = document.activeElement;
        var asked = focused && focused.tagName === "BUTTON";
        return { answer: asked ? focused.textContent : "",
                 ring: asked ? getComputedStyle(focused).outlineStyle !== "none" : false,
                 open: document.querySelectorAll(".CodeMirror-dialog").length };
    };
    taleonPage.functions.probeAnswers = function () {
        var bar = document.querySelector(".CodeMirror-dialog");
        var barBox = bar.getBoundingClientRect();
        return Array.prototype.map.call(bar.getElementsByTagName("button"), function (button) {
            var style = getComputedStyle(button), box = button.getBoundingClientRect();
            return { size: parseFloat(style.fontSize) / parseFloat(getComputedStyle(bar).fontSize),
                     round: parseFloat(style.borderTopLeftRadius) >= box.height / 3, plate: style.backgroundImage,
                     inside: box.top >= barBox.top && box.bottom <= barBox.bottom };
        });
    };
)";

// The search bar's "Replace?" answers by keys: Return the focused answer (Yes as it opens), Tab moves on with a ring
// that shows, Escape stops and changes nothing more.
TEST_F(CodePage, TheReplaceQuestionAnswersReturnTabAndEscape) {
    Init("Mary\nMary\nMary");
    AddProbe(FOCUS_PROBE);
    Listen(true);
    Settle();
    const auto ask = [this] {
        PressKey(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        Settle();
        Type("Mary");
        PressKey(Qt::Key_Return);
        Settle();
        Type("Ann");
        PressKey(Qt::Key_Return);
        WaitReal("the question", [this] { return !Run("probeFocus")["answer"].get<std::string>().empty(); });
    };
    ask();
    JsonValue seen = Run("probeFocus");
    EXPECT_EQ(seen["answer"], "Yes");
    EXPECT_TRUE(seen["ring"].get<bool>());
    // Drawn as the editor's questions: pills at the text's size inside the bar, the first answer apart from the rest.
    const JsonValue answers = Run("probeAnswers");
    ASSERT_EQ(answers.size(), 4u);
    for (const JsonValue& answer : answers) {
        EXPECT_GE(answer["size"].get<double>(), 0.9) << answer.dump();
        EXPECT_TRUE(answer["round"].get<bool>()) << answer.dump();
        EXPECT_TRUE(answer["inside"].get<bool>()) << answer.dump();
    }
    EXPECT_NE(answers[0]["plate"], answers[1]["plate"]);
    EXPECT_EQ(answers[1]["plate"], answers[3]["plate"]);
    PressKey(Qt::Key_Return);
    WaitReal("the next match", [this] { return Run("probeFocus")["answer"] == "Yes"; });
    PressKey(Qt::Key_Tab);
    Settle();
    EXPECT_EQ(Run("probeFocus")["answer"], "No");
    PressKey(Qt::Key_Return);
    WaitReal("the last match", [this] { return Run("probeFocus")["answer"] == "Yes"; });
    PressKey(Qt::Key_Escape);
    WaitReal("no question", [this] { return Run("probeFocus")["open"] == 0; });
    EXPECT_EQ(PageTextNow().first, "Ann\nMary\nMary");
    EXPECT_EQ(Copy.Text(), "Ann\nMary\nMary");
}

// The page's process may be killed, as when the machine runs out of memory: the page comes back, and the program gives
// it the text it holds.
TEST_F(CodePage, APageWhoseProcessIsKilledLoadsAgainAndACallSentToTheDeadPageFails) {
    Allow("the page's process ended");
    Init("*label start\nMary: Hello");
    int restarts = 0;
    bool restartedInit = false;
    _view->OnRestart([&] {
        ++restarts;
        // Sent at once: it waits for the new page.
        _view->CallFunction("init", {"*label start\nMary: Hello\nElias: Hi", JsonValue::array(), true, 1.0, 2})
            .Then([&](const JsonValue&) { restartedInit = true; })
            .Done();
    });
    // As in the editor, where a notice takes the keyboard while the page starts again.
    Listen(false);
    const std::vector<pid_t> pages = PageProcesses();
    ASSERT_FALSE(pages.empty()) << "no page process found";
    for (const pid_t pid : pages) {
        ::kill(pid, SIGKILL);
    }
    bool lostAnswered = false;
    bool lostFailed = false;
    _view->CallFunction("getCurrentRow", {})
        .Then([&](const JsonValue&) { lostAnswered = true; })
        .Catch([&](const std::exception_ptr&) { lostFailed = true; })
        .Done();
    WaitReal("the call to the dead page to fail", [&] { return lostFailed || lostAnswered; });
    EXPECT_TRUE(lostFailed);
    WaitReal("the new page", [&] { return restartedInit; });
    EXPECT_EQ(restarts, 1);

    Reports.clear();
    Settle();
    Run("goToRow", {2});
    EXPECT_EQ(Run("getCurrentRow"), "Elias: Hi");
    EXPECT_EQ(ReportsOf("onRowPositionChange").back(), JsonValue::array({2, "Elias: Hi"}))
        << "the new page reports to the functions the program registered";
    EXPECT_EQ(Run("replaceCurrentRow", {"Elias: Bye", 2}), false) << "the new page is read-only as it was told";
    EXPECT_TRUE(ReportsOf("onTextEdit").empty());
}

// What the spelling check reads of each line: the texts whose nearest say is to check them.
constexpr auto SPELLING_PROBE = R"(
    taleonPage.functions.probeChecked = function () {
        return Array.prototype.map.call(document.querySelectorAll(".CodeMirror-code pre.CodeMirror-line"), function (pre) {
            var words = [];
            var walker = document.createTreeWalker(pre, NodeFilter.SHOW_TEXT);
            for (var node = walker.nextNode(); node; node = walker.nextNode()) {
                var text = node.textContent.trim();
                if (text && node.parentElement.spellcheck) { words.push(text); }
            }
            return words.join(" ");
        });
    };
)";

// The check looks at what a reader reads, and at none of the script's own words: commands, assets, actors, labels,
// parameter names and values that only the game reads.
TEST_F(CodePage, TheSpellingCheckReadsOnlyWhatAReaderReads) {
    const std::vector<std::pair<QString, QString>> lines = {
        {"@anna =) You came! Helo", "=) You came! Helo"},
        {"*propSet mKeeper 3", ""},
        {"    *relationSet elias 2", ""},
        {"*goto ask", ""},
        {"*choice What do you say? | choiceId=greeting", "What do you say?"},
        {"*option Where is everyone? | once=yes title=\"A pier\" show=($seen == 1)", "Where is everyone? \"A pier\""},
        {"*itemOption aSurf | title=\"Shell\"", "\"Shell\""},
        {"*system \"Mind the gap\" \"Notice\" center", "\"Mind the gap\" \"Notice\""},
        {"*item iKey \"A key\" name=\"Rusty key\"", "\"A key\" \"Rusty key\""},
        {"*background bPier pan=30", ""},
        {"// a note for the author", ""},
        {"Mary said #anna was late.", "Mary said was late."},
        {"*label ask", ""},
        {"*if checkRelation(elias, \">=\", 2) == true", ""},
        // A tab is a blank before a line, as for the game; after any other space the game shows the line as a phrase.
        {"\t@anna Hi", "Hi"},
        {QChar(0xA0) + QString("@anna Hi"), "@anna Hi"},
        {QChar(0x2003) + QString("@anna Hi"), "@anna Hi"},
        {QChar(0x3000) + QString("@anna Hi"), "@anna Hi"},
        {QChar(0xFEFF) + QString("@anna Hi"), "@anna Hi"},
        {QChar(0xA0) + QString("// a note"), "// a note"},
    };
    _browser->SetSize({800, 600});
    QStringList script;
    for (const auto& [line, read] : lines) {
        script << line;
    }
    Init(script.join('\n'));
    AddProbe(SPELLING_PROBE);
    ASSERT_TRUE(Run("triggerSpellcheck").get<bool>());
    const JsonValue checked = Run("probeChecked");
    ASSERT_EQ(checked.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(checked[i], lines[i].second.toStdString()) << lines[i].first.toStdString();
    }
    // Off, it reads nothing, the texts of readers included; a line typed anew is read as the others.
    ASSERT_FALSE(Run("triggerSpellcheck").get<bool>());
    for (const JsonValue& line : Run("probeChecked")) {
        EXPECT_EQ(line, "");
    }
    ASSERT_TRUE(Run("triggerSpellcheck").get<bool>());
    Run("goToRow", {1});
    Run("replaceCurrentRow", {"*notice \"Low tide\"", 1});
    EXPECT_EQ(Run("probeChecked")[1], "\"Low tide\"");
}

// Reads each line as the colouring does, token by token; the colouring throws where a token takes nothing from its
// line.
constexpr auto TOKEN_PROBE = R"(
    taleonPage.functions.probeTokens = function () {
        var cm = document.querySelector(".CodeMirror").CodeMirror;
        var lines = [];
        for (var i = 0; i < cm.lineCount(); i++) {
            lines.push(cm.getLineTokens(i, true).map(function (token) { return token.string; }).join(""));
        }
        return lines;
    };
)";

// Every kind of line with any character typed after it, the last one above all (a "$" on the way to "*set $seen"), is
// coloured to its end: a line the colouring cannot read would be drawn no more, and the page would stop taking keys.
TEST_F(CodePage, TheColouringReadsEveryLineWhateverItsLastCharacter) {
    const QStringList kinds = {"",
                               "Mary said ",
                               "@anna ",
                               "#",
                               "// ",
                               "*set ",
                               "*set $seen = ",
                               "*if ",
                               "*if $seen == 1 ",
                               "*goto ",
                               "*label ",
                               "*choice What now? ",
                               "*choice What now? | ",
                               "*option Left | ",
                               "*option Left | show=",
                               "*itemOption aSurf | ",
                               "*itemOption aSurf | title=",
                               "*system \"Mind\" ",
                               "*item iKey ",
                               "*phone ",
                               "*propSet mKeeper ",
                               "\t*set "};
    QString typed = "\t\"'|=()$#@*/\\";
    for (char16_t ch = 0x20; ch < 0x7F; ++ch) {
        typed += QChar(ch);
    }
    typed += QString(QChar(0xA0)) + QChar(0x2003) + QChar(0x0416);
    QStringList script;
    for (const QString& kind : kinds) {
        for (const QChar ch : typed) {
            script << kind + ch << kind + ch + "x" << kind + ch + ch;
        }
    }
    _browser->SetSize({800, 600});
    Init(script.join('\n'));
    AddProbe(TOKEN_PROBE);
    const JsonValue read = Run("probeTokens");
    ASSERT_EQ(read.size(), static_cast<size_t>(script.size()));
    for (qsizetype i = 0; i < script.size(); ++i) {
        EXPECT_EQ(read[i], script[i].toStdString()) << "line " << i + 1;
    }
    // The page goes on taking what is typed after such a line.
    const auto row = static_cast<int>(script.indexOf("*set $"));
    Run("goToRow", {row});
    ASSERT_TRUE(Run("replaceCurrentRow", {"*set $seen = 1", row}).get<bool>());
    EXPECT_EQ(Run("probeTokens")[row], "*set $seen = 1");
    EXPECT_EQ(Copy.Text().split('\n')[row], "*set $seen = 1");
}

// Counts what changes in the lines' document, and says where the lit row and the caret's row stand on the page.
constexpr auto ROW_PROBE = R"(
    (function () {
        var cm = document.querySelector(".CodeMirror").CodeMirror;
        var code = document.querySelector(".CodeMirror-code");
        var changes = 0;
        var observer = new MutationObserver(function (records) { changes += records.length; });
        observer.observe(code, { subtree: true, childList: true, attributes: true, characterData: true });
        function box(element) {
            var r = element.getBoundingClientRect();
            return [Math.round(r.left), Math.round(r.top), Math.round(r.right), Math.round(r.bottom)];
        }
        taleonPage.functions.probeLines = function () {
            changes += observer.takeRecords().length;
            var seen = changes;
            changes = 0;
            var light = document.querySelector(".caret-row");
            var row = code.children[cm.getCursor().line];
            return { changes: seen, shown: getComputedStyle(light).display !== "none", light: box(light), row: box(row),
                     rowHeight: cm.defaultTextHeight() };
        };
        taleonPage.functions.rowBox = function (line) { return box(code.children[line]); };
    })();
)";

// The caret's row is lit across its whole width and all its wrapped rows, and moving it or the font rewrites no line.
TEST_F(CodePage, TheCaretsRowIsLitWithoutRewritingAnyLine) {
    _browser->SetSize({800, 600});
    Init("*label start\nMary: " + QString("the lamp turned once more over the harbour ").repeated(40) + "\nElias: Hi");
    Run("goToRow", {2});
    AddProbe(ROW_PROBE);
    Listen(true);
    const auto litOnCaretRow = [this](const char* what) {
        const JsonValue seen = Run("probeLines");
        EXPECT_EQ(seen["changes"], 0) << what;
        EXPECT_TRUE(seen["shown"].get<bool>()) << what;
        EXPECT_EQ(seen["light"], seen["row"]) << what;
        return seen;
    };
    litOnCaretRow("before any move");
    PressKey(Qt::Key_Up);
    Settle();
    const JsonValue wrapped = litOnCaretRow("on a wrapped row");
    EXPECT_GT(wrapped["row"][3].get<int>() - wrapped["row"][1].get<int>(), 3 * wrapped["rowHeight"].get<int>());
    PressKey(Qt::Key_Home, Qt::ControlModifier);
    Settle();
    const JsonValue first = litOnCaretRow("on the first row");

    // A click on the wrapped row, in its first line.
    const JsonValue wrappedRow = Run("rowBox", {1});
    const auto* view = qobject_cast<QQuickItem*>(_browser->View().Read<QObject*>("webView"));
    TapAt(Stage::Get().ToWorld(view->mapToScene({(wrappedRow[0].get<double>() + wrappedRow[2].get<double>()) / 2,
                                                 wrappedRow[1].get<double>() + first["rowHeight"].get<double>() / 2})));
    Settle();
    EXPECT_TRUE(QString::fromStdString(Run("getCurrentRow").get<std::string>()).startsWith("Mary: "));
    EXPECT_NE(litOnCaretRow("after a click")["light"], first["light"]);
    PressKey(Qt::Key_Home, Qt::ControlModifier);
    Settle();

    Run("changeFont");
    Run("probeLines");
    PressKey(Qt::Key_Down);
    Settle();
    const JsonValue larger = litOnCaretRow("after the font changed");
    EXPECT_NE(larger["light"], wrapped["light"]);

    PressKey(Qt::Key_Right, Qt::ShiftModifier);
    Settle();
    EXPECT_FALSE(Run("probeLines")["shown"].get<bool>()) << "a selection shows no lit row";
}

// The scale control sizes the text, its rows and their numbers, within its bounds, and "init" gives the kept size.
TEST_F(CodePage, TheTextScaleSizesTheRowsWithinItsBounds) {
    _browser->SetSize({800, 600});
    Init("*label start\nMary: Hello");
    AddProbe(ROW_PROBE);
    const double row = Run("probeLines")["rowHeight"].get<double>();
    for (const auto& [scale, size] :
         std::vector<std::pair<JsonValue, double>>{{1.5, 18}, {5, 24}, {0.1, 6}, {"no number", 6}, {1, 12}}) {
        EXPECT_EQ(Run("setTextScale", {scale}).get<double>(), size) << scale.dump();
    }
    EXPECT_NEAR(Run("probeLines")["rowHeight"].get<double>(), row, 0.5);
    Run("setTextScale", {2});
    const JsonValue large = Run("probeLines");
    EXPECT_GT(large["rowHeight"].get<double>(), 1.8 * row);
    EXPECT_NEAR(large["light"][3].get<int>() - large["light"][1].get<int>(), large["rowHeight"].get<double>(), 1)
        << "the caret's row is lit at its new height";
    Run("init", {"*label start", JsonValue::array(), false, 1.0, 0, 0, "\n", 1.5});
    EXPECT_EQ(Run("setTextScale", {"no number"}).get<double>(), 18);
}

// Whatever an author can type or paste reaches the page and the program's copy character for character, in the order
// typed; line ends, which the page and the game read alike, become "\n" in a chapter of "\n" lines.
TEST_F(CodePage, EveryCharacterTypedOrPastedArrivesAsItIs) {
    const QString nul(QChar(0));
    struct Case {
        const char* What;
        QString Text;
        /// What arrives where it differs from the text.
        std::optional<QString> Arrives = std::nullopt;
        /// A key to each character; the keyboard's line end is its Return key, one a line.
        bool KeyEach = true;
    };
    const Case cases[] = {
        {"a character beyond U+FFFF", "\U0001F30A wave"},
        {"an emoji of several characters joined", "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
        {"a combining mark", "e\u0301te\u0301"},
        {"right-to-left text", "\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627"},
        {"a NUL", "a" + nul + "b"},
        {"control characters", "\u0001\u0007\u001B\u007F\u0085"},
        {"a byte-order mark", "\uFEFFstart"},
        {"line ends", "x\r\ny\rz\n", "x\ny\nz\n", false},
    };
    // A key that the page has yet to take is in no text: the copy is waited for, as a busy machine is slow.
    const auto check = [this](const QString& expected) {
        WaitReal("the copy to hold the text", [&] { return Copy.Text() == expected; }, 10000);
        const auto [text, generation] = PageTextNow();
        EXPECT_EQ(text, expected);
        EXPECT_EQ(Copy.Text(), expected);
        EXPECT_EQ(Copy.Generation(), generation);
    };
    QWindow& window = Stage::Get().Window();
    // As the keyboard gives them: a key to a character, its text whole, and an ordinary key right behind it.
    const auto typeKeys = [&window](const QString& text) {
        for (const char32_t code : text.toUcs4()) {
            QTest::sendKeyEvent(QTest::Click, &window, Qt::Key(code), QString::fromUcs4(&code, 1), {});
        }
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.What);
        const QString arrives = each.Arrives.value_or(each.Text);
        Init("");
        Listen(true);
        Settle();
        if (each.KeyEach) {
            typeKeys(each.Text);
            QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_Period, ".", {});
            check(arrives + ".");
        }
        // One key that types the whole text, as a compose sequence may; then a character typed in two halves.
        Init("");
        QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_unknown, each.Text, {});
        for (const QChar half : QString("|\U0001F30A|")) {
            QTest::sendKeyEvent(QTest::Click, &window, Qt::Key(half.unicode()), QString(half), {});
        }
        check(arrives + "|\U0001F30A|");

        Init("");
        QGuiApplication::clipboard()->setText("[" + each.Text + "]");
        PressKey(Qt::Key_V, Qt::ControlModifier);
        check("[" + arrives + "]");
        // And the chapter opened with it.
        Init(each.Text);
        EXPECT_EQ(PageTextNow().first, arrives);
    }
}

// A chapter whose lines end in CRLF keeps them through every edit: a Return, a paste of other line ends, the program's
// rows and an undo all leave CRLF alone, and the program's copy is the page's text throughout.
TEST_F(CodePage, AChapterOfCrlfLinesKeepsThemThroughEveryEdit) {
    const QString crlf = "\r\n";
    const QString opened = "*label start" + crlf + "Mary: Hello" + crlf + "Elias: Hi";
    Init(opened, false, 0, 100, crlf);
    Listen(true);
    Settle();
    EXPECT_EQ(PageTextNow().first, opened);
    const auto agree = [this](const QString& expected) {
        WaitReal("the copy to hold the text", [&] { return Copy.Text() == expected; }, 10000);
        const auto [text, generation] = PageTextNow();
        EXPECT_EQ(text, expected);
        EXPECT_EQ(Copy.Generation(), generation);
    };
    PressKey(Qt::Key_End, Qt::ControlModifier);
    PressKey(Qt::Key_Return);
    Type("Mary: x");
    QString expected = opened + crlf + "Mary: x";
    agree(expected);
    QGuiApplication::clipboard()->setText("\na\rb\r\nc");
    PressKey(Qt::Key_V, Qt::ControlModifier);
    expected += crlf + "a" + crlf + "b" + crlf + "c";
    agree(expected);
    Run("insertAtCurrentRow", {"*end\n*label more"});
    expected += crlf + "*end" + crlf + "*label more";
    agree(expected);
    Run("goToRow", {1});
    Run("replaceCurrentRow", {"Mary: Bye", 1});
    expected.replace("Mary: Hello", "Mary: Bye");
    agree(expected);
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    expected.replace("Mary: Bye", "Mary: Hello");
    agree(expected);
    // A row too long counts its characters, not its line end.
    QGuiApplication::clipboard()->setText(QString(100 - QString("*label start").size(), u'w'));
    Run("goToRow", {0});
    PressKey(Qt::Key_End);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    expected.replace("*label start", "*label start" + QString(100 - QString("*label start").size(), u'w'));
    agree(expected);
}

// No edit, by a key, a paste, the program or a join of two lines, leaves a line longer than the page takes: it is
// refused before it is made, the program is told the row and the length, and the page goes on taking keys.
TEST_F(CodePage, AnEditThatWouldMakeALineTooLongIsRefusedAndThePageGoesOn) {
    _view->RegisterFunction("onEditRefused",
                            [this](const JsonValue& args) { Reports.push_back({"onEditRefused", args}); });
    const int LIMIT = 100;
    const QString full(LIMIT, u'f');
    const QString half(LIMIT / 2 + 1, u'h');
    const QString first = "*label start\n" + full + "\n" + half + "\n" + half;
    struct Edit {
        const char* What;
        std::function<void()> Make;
        /// The row and the length of the line it would have made, or none where the edit is taken.
        std::optional<std::pair<int, int>> Refused;
    };
    const auto paste = [this](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        PressKey(Qt::Key_V, Qt::ControlModifier);
    };
    const Edit edits[] = {
        {"a key at the end of a full line", [&] { Run("goToRow", {1}), PressKey(Qt::Key_End), Type("x"); },
         std::pair(1, LIMIT + 1)},
        {"a typed character beyond U+FFFF there",
         [&] {
             Run("goToRow", {1}), PressKey(Qt::Key_End);
             QTest::sendKeyEvent(QTest::Click, &Stage::Get().Window(), Qt::Key_unknown, "\U0001F30A", {});
         },
         std::pair(1, LIMIT + 2)},
        {"a one-line paste", [&] { Run("goToRow", {0}), paste(QString(LIMIT + 5, u'p')); }, std::pair(0, LIMIT + 17)},
        {"a paste whose middle line is too long",
         [&] { Run("goToRow", {0}), paste("a\n" + QString(LIMIT + 1, u'p') + "\nb"); }, std::pair(1, LIMIT + 1)},
        {"a backspace that joins two lines", [&] { Run("goToRow", {3}), PressKey(Qt::Key_Backspace); },
         std::pair(2, 2 * half.size())},
        {"a text from the program", [&] { EXPECT_EQ(Run("insertAtCurrentRow", {full.toStdString() + "x"}), false); },
         std::pair(1, LIMIT + 1)},
        {"a panel's write",
         [&] {
             Run("goToRow", {1});
             EXPECT_EQ(Run("replaceCurrentRow", {full.toStdString() + "x", 1}), false);
         },
         std::pair(1, LIMIT + 1)},
        {"a paste up to the limit",
         [&] { Run("goToRow", {2}), PressKey(Qt::Key_End), paste(QString(LIMIT - half.size(), u'p')); }, std::nullopt},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.What);
        Init(first, false, 0, LIMIT);
        Listen(true);
        Settle();
        const size_t refusals = ReportsOf("onEditRefused").size();
        edit.Make();
        Settle();
        if (!edit.Refused) {
            WaitReal("the edit", [&] { return Copy.Text() != first; }, 10000);
            EXPECT_EQ(ReportsOf("onEditRefused").size(), refusals);
            continue;
        }
        WaitReal("the refusal", [&] { return ReportsOf("onEditRefused").size() > refusals; }, 10000);
        ASSERT_EQ(ReportsOf("onEditRefused").size(), refusals + 1);
        EXPECT_EQ(ReportsOf("onEditRefused").back(),
                  JsonValue::array({edit.Refused->first, edit.Refused->second, LIMIT}));
        EXPECT_EQ(PageTextNow().first, first);
        EXPECT_EQ(Copy.Text(), first);
        // The page goes on: the next key lands.
        Run("goToRow", {0});
        PressKey(Qt::Key_Home);
        Type("k");
        WaitReal("the next key", [&] { return Copy.Text() == "k" + first; }, 10000);
    }
}

constexpr auto BAR_PROBE = R"(
    (function () {
        var cm = document.querySelector(".CodeMirror").CodeMirror;
        // The page off screen has no height of its own.
        cm.setSize(null, 400);
        taleonPage.functions.probeBar = function () {
            var bar = document.querySelector(".CodeMirror-dialog");
            var first = cm.charCoords({ line: 0, ch: 0 }, "window");
            var view = cm.getScrollerElement().getBoundingClientRect();
            var page = cm.getWrapperElement().getBoundingClientRect();
            return { bar: bar ? Math.round(bar.getBoundingClientRect().bottom) : -1, firstRow: Math.round(first.top),
                     viewTop: Math.round(view.top), viewBottom: Math.round(view.bottom - 50),
                     pageBottom: Math.round(page.bottom), visibleHeight: cm.getScrollInfo().clientHeight };
        };
    })();
)";

// Each bar stands above the text: the first row moves down below it, the view ends where the page does, and closing
// the bar gives the rows their place back.
TEST_F(CodePage, TheSearchAndGoToBarsPushTheTextDownInsteadOfCoveringItsFirstRows) {
    Init("*label a\nMary: Hi\nElias: Hello");
    AddProbe(BAR_PROBE);
    Listen(true);
    const JsonValue closed = Run("probeBar");
    ASSERT_EQ(closed["bar"], -1);
    for (const auto& [name, open] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"search", [&] { Run("showSearchbox"); }},
             {"go to a line", [&] { PressKey(Qt::Key_G, Qt::ControlModifier); }}}) {
        SCOPED_TRACE(name);
        open();
        Settle();
        const JsonValue shown = Run("probeBar");
        ASSERT_GT(shown["bar"].get<int>(), 0);
        EXPECT_GE(shown["firstRow"].get<int>(), shown["bar"].get<int>()) << "the first row is below the bar";
        EXPECT_GE(shown["viewTop"].get<int>(), shown["bar"].get<int>());
        EXPECT_LE(shown["viewBottom"].get<int>(), shown["pageBottom"].get<int>()) << "no row hides below the page";
        EXPECT_LT(shown["visibleHeight"].get<int>(), closed["visibleHeight"].get<int>());
        PressKey(Qt::Key_Escape);
        Settle();
        const JsonValue again = Run("probeBar");
        EXPECT_EQ(again["bar"], -1);
        EXPECT_EQ(again["firstRow"], closed["firstRow"]);
        EXPECT_EQ(again["visibleHeight"], closed["visibleHeight"]);
    }
}

} // namespace
} // namespace Taleon
