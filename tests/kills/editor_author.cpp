// The real editor, worked by an author who types, edits rows with the panels and saves, for editor_kills.py, which
// kills it at random moments. TALEON_AUTHOR_SEED draws the author's moves. It prints what it sees as lines that begin
// with "author ", on the monotonic clock that all processes share:
//   author opened <s> <sha1 of the text> <modified 0|1> <asked about the draft 0|1>
//   author text <s> <sha1>          each change of the text that the editor holds
//   author phase <s> typing|panel|saving
//   author saving <s> <sha1>        the text that a click on the dialog's save sends
//   author saved <s> <sha1>
//   author failed <s> <what>        and the program ends

#include "core/ioc/AppContext.h"
#include "editor/app/EditorApplication.h"
#include "editor/app/login/LoginDialog.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/EditorRightPanel.h"
#include "editor/chapter/ui/EditorTopPanel.h"
#include "editor/chapter/ui/SaveScriptDialog.h"
#include "editor/panels/ui/instructions/BackgroundInstructionPanel.h"
#include "editor/script/service/EditorScriptManager.h"
#include "platform/async/FrameClock.h"
#include "platform/device/Application.h"
#include "platform/quick/Stage.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Scene.h"
#include "ui/forms/Inputs.h"
#include "ui/screens/ScreenStructureManager.h"
#include "webview/WebEngine.h"

#include <QCryptographicHash>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <random>

namespace Taleon::Editor {
namespace {

// "The Ferry", the first chapter of "The Lighthouse".
constexpr int CHAPTER = 101;
constexpr int BOOK = 1;
constexpr auto LOGIN = "admin";
constexpr float PATIENCE_SECONDS = 60;
constexpr auto WORDS = {"the", "ferry", "tide", "lamp", "salt", "keeper", "rope", "gull", "mist", "harbour", "night"};

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

QString Sha1(const QString& text) {
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
}

void Report(const QString& what, const QString& fields = {}) {
    std::printf("author %s %.3f %s\n", qPrintable(what), Now(), qPrintable(fields));
    std::fflush(stdout);
}

template <class T>
Ref<T> Resolve() {
    return AppContext::Resolve<T>();
}

Ref<ChapterEditorScreen> Screen() {
    if (!AppContext::Container() ||
        Resolve<ScreenManager>()->CurrentScreenType() != ControllerType::Of<ChapterEditorScreen>()) {
        return nullptr;
    }
    return Resolve<ScreenStructureManager>()->ScreenUiContainer()->Parent()->GetComponent<ChapterEditorScreen>();
}

template <class T>
Ref<T> OpenDialog() {
    return AppContext::Container() ? Resolve<DialogManager>()->GetNewestOpenDialog<T>() : nullptr;
}

/// Waits for the condition, and fails with `what` when it does not come in time.
Task<> Await(QString what, std::function<bool()> condition, float seconds = PATIENCE_SECONDS) {
    const double until = Now() + seconds;
    co_await WaitUntil([&] { return condition() || Now() > until; });
    if (!condition()) {
        throw TimeoutException("waited in vain for " + what);
    }
}

/// A press and a release of the left button at a world position, a frame apart.
Task<> ClickAt(Vector2 world) {
    QQuickWindow& window = Stage::Get().Window();
    const QPoint point = Stage::Get().ToWindow(world).toPoint();
    QTest::mousePress(&window, Qt::LeftButton, {}, point);
    co_await NextFrame();
    QTest::mouseRelease(&window, Qt::LeftButton, {}, point);
    co_await NextFrame();
}

/// In the middle of the object.
Task<> Click(Ref<SceneObject> object) {
    return ClickAt(object->WorldRect().Center());
}

Ref<SceneObject> Find(const Ref<SceneObject>& root, const QString& name) {
    Ref<SceneObject> found = root->FindDescendant(name);
    if (!found) {
        throw InvalidOperationException("no " + name + " under " + root->Name());
    }
    return found;
}

/// Reports each change of the text that the editor holds, frame by frame.
class TextWatch {
public:
    void Look() {
        const Ref<ChapterEditorScreen> screen = Screen();
        if (!screen || !screen->ScriptManager()->Snapshot()) {
            return;
        }
        const QString hash = Sha1(screen->ScriptManager()->Snapshot()->Text.value_or(QString()));
        if (hash != _last) {
            _last = hash;
            Report("text", hash);
        }
    }

private:
    QString _last;
};

class Author {
public:
    explicit Author(unsigned seed) : _random(seed) {}

    Task<> Work() {
        co_await LogIn();
        co_await OpenChapter();
        for (;;) {
            const int move = Pick(0, 9);
            if (move < 5) {
                co_await TypeLine();
            } else if (move < 8) {
                co_await EditBackground();
            } else {
                co_await SaveScript();
            }
            co_await Delay(float(Pick(200, 1500)) / 1000);
        }
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

    /// With the stored login the book screen comes by itself.
    Task<> LogIn() {
        co_await Await("the login or the book screen", [] {
            return OpenDialog<LoginDialog>() ||
                   (AppContext::Container() &&
                    Resolve<ScreenManager>()->CurrentScreenType() == ControllerType::Of<BookScreen>());
        });
        if (const Ref<LoginDialog> dialog = OpenDialog<LoginDialog>()) {
            co_await Delay(0.5F);
            for (const char* name : {"LoginInput", "PassInput"}) {
                Find(dialog->Owner(), name)->GetComponent<InputField>()->SetText(LOGIN);
            }
            co_await Click(Find(dialog->Owner(), "LoginButton"));
            co_await Await("the book screen", [] {
                return AppContext::Container() &&
                       Resolve<ScreenManager>()->CurrentScreenType() == ControllerType::Of<BookScreen>();
            });
        }
    }

    /// Opens the chapter as the book screen's row does; a draft of another snapshot is kept when asked.
    Task<> OpenChapter() {
        auto chapter = New<Chapter>();
        chapter->Id = CHAPTER;
        chapter->BookId = BOOK;
        chapter->Season = 1;
        chapter->Serie = 1;
        chapter->Title = QString("The Ferry");
        Resolve<ScreenManager>()->LoadScreen<ChapterEditorScreen>(chapter, ChapterEditorScreen::Settings(), nullptr);
        bool asked = false;
        co_await Await("the code page or the draft's question", [] {
            const Ref<ChapterEditorScreen> screen = Screen();
            return OpenDialog<ScriptConflictDialog>() ||
                   (screen && screen->CodePanel() && !screen->CodePanel()->Initializing());
        });
        if (const Ref<ScriptConflictDialog> question = OpenDialog<ScriptConflictDialog>()) {
            asked = true;
            co_await Delay(0.5F);
            co_await Click(Find(question->Owner(), "NoButton"));
        }
        co_await Await("the code page, the right panel and the toolbar", [] {
            const Ref<ChapterEditorScreen> screen = Screen();
            return screen && screen->CodePanel() && !screen->CodePanel()->Initializing() && screen->RightPanel() &&
                   screen->Toolbar();
        });
        // A restored draft is said in a notice, which the author reads and closes.
        if (Resolve<DialogManager>()->HasDialog<Alert>()) {
            co_await Await("the notice of the restored draft", [] { return bool(OpenDialog<Alert>()); });
            co_await Delay(0.5F);
            co_await Click(Find(OpenDialog<Alert>()->Owner(), "OkButton"));
            co_await Await("the notice to close", [] { return !Resolve<DialogManager>()->HasAnyDialog(); });
        }
        // As an author does, a click gives the page the keyboard.
        co_await Click(Find(Screen()->CodePanel()->Owner(), "BrowserContainer"));
        const Ref<EditorScriptManager> script = Screen()->ScriptManager();
        Report("opened", QString("%1 %2 %3")
                             .arg(Sha1(script->Snapshot()->Text.value_or(QString())))
                             .arg(int(script->Modified()))
                             .arg(int(asked)));
    }

    QStringList Rows() const { return Screen()->ScriptManager()->Snapshot()->Text.value_or(QString()).split('\n'); }

    Task<> GoToRow(int row) {
        Screen()->CodePanel()->GoToRow(row);
        co_await Await("the caret on row " + QString::number(row),
                       [row] { return Screen() && Screen()->CodePanel()->CaretRow() == row; });
    }

    void Key(int key, const QString& text = {}) {
        QTest::sendKeyEvent(QTest::Click, &Stage::Get().Window(), Qt::Key(key), text, {});
    }

    /// A new row of narration after a random row, typed a key at a time.
    Task<> TypeLine() {
        Report("phase", "typing");
        co_await GoToRow(Pick(0, int(Rows().size()) - 1));
        Key(Qt::Key_End);
        Key(Qt::Key_Return);
        QString line = "@author";
        for (int word = Pick(3, 8); word > 0; --word) {
            line += ' ' + QString(std::data(WORDS)[Pick(0, int(WORDS.size()) - 1)]);
        }
        line += '.';
        for (const QChar character : line) {
            Key(character.toUpper().unicode(), QString(character));
            co_await Delay(float(Pick(30, 120)) / 1000);
        }
    }

    /// Moves the pan of a random background row with a click on its panel's slider, or switches the pan on.
    Task<> EditBackground() {
        std::vector<int> backgrounds;
        const QStringList rows = Rows();
        for (int row = 0; row < rows.size(); ++row) {
            if (rows[row].trimmed().startsWith("*background ")) {
                backgrounds.push_back(row);
            }
        }
        if (backgrounds.empty()) {
            co_return;
        }
        Report("phase", "panel");
        const int row = backgrounds[Pick(0, int(backgrounds.size()) - 1)];
        co_await GoToRow(row);
        co_await Await("the background panel", [] {
            const Ref<ChapterEditorScreen> screen = Screen();
            const auto panel =
                screen ? screen->RightPanel()->InstructionPanel().As<BackgroundInstructionPanel>() : nullptr;
            return panel && panel->PreviewReady();
        });
        // The panel lays itself out before it takes a click.
        co_await Delay(0.4F);
        const Ref<Component> panel = Screen()->RightPanel()->InstructionPanel();
        const QString before = Rows().value(row);
        const Ref<SceneObject> slider = Find(panel->Owner(), "PanSlider");
        if (slider->IsActiveInHierarchy()) {
            // Well away from where the knob stands, so that the click moves it.
            const int now = slider->GetComponent<PercentSlider>()->Value();
            int percent = Pick(5, 95);
            if (std::abs(percent - now) < 10) {
                percent = now < 50 ? now + Pick(20, 40) : now - Pick(20, 40);
            }
            const Rect area = Find(slider, "PanSliderBar")->WorldRect();
            co_await ClickAt({area.X + area.Width * float(percent) / 100, area.Y + area.Height / 2});
        } else {
            co_await Click(Find(panel->Owner(), "PanToggle"));
        }
        co_await Await(
            "the panel to write row " + QString::number(row) + ", " + before +
                (slider->IsActiveInHierarchy() ? ", by the slider" : ", by the switch"),
            [row, before, this] { return Rows().value(row) != before; }, 5);
        Report("edited", Rows().value(row).simplified().replace(' ', '_'));
    }

    Task<> SaveScript() {
        Report("phase", "saving");
        const Ref<ChapterEditorScreen> screen = Screen();
        co_await Click(Find(screen->Toolbar()->Owner(), "Save"));
        co_await Await("the save dialog", [] { return bool(OpenDialog<SaveScriptDialog>()); });
        co_await Delay(float(Pick(100, 600)) / 1000);
        const Ref<SaveScriptDialog> dialog = OpenDialog<SaveScriptDialog>();
        dialog->DescriptionInput()->SetText("Typed on " + QString::number(Pick(1, 1000)));
        const Ref<EditorScriptManager> script = screen->ScriptManager();
        const QString sent = script->Snapshot()->Text.value_or(QString());
        const Ref<ScriptSnapshot> from = script->Snapshot();
        Report("saving", Sha1(sent));
        co_await Click(Find(dialog->Owner(), "SaveButton"));
        co_await Await("the save's answer", [script, from] { return script->Snapshot() != from; });
        Report("saved", Sha1(sent));
        // A save over a snapshot that is not the latest, as after a draft of an older one was kept, is warned of.
        co_await Delay(0.5F);
        if (const Ref<Alert> warning = OpenDialog<Alert>()) {
            co_await Click(Find(warning->Owner(), "OkButton"));
            co_await Await("the warning to close", [] { return !OpenDialog<Alert>(); });
        }
    }

    std::mt19937 _random;
};

Task<> Run() {
    try {
        Author author(unsigned(qEnvironmentVariableIntValue("TALEON_AUTHOR_SEED")));
        co_await author.Work();
    } catch (...) {
        QString what = "an unknown failure";
        try {
            throw;
        } catch (const std::exception& failure) {
            what = failure.what();
        } catch (...) {
        }
        Report("failed", what.simplified());
        if (const QString shot = qEnvironmentVariable("TALEON_AUTHOR_SHOT"); !shot.isEmpty()) {
            Stage::Get().Window().grabWindow().save(shot);
        }
        Application::Quit();
    }
}

Task<> Watch() {
    TextWatch watch;
    for (;;) {
        watch.Look();
        co_await NextFrame();
    }
}

void Launch() {
    EditorApplication::Launch();
    // Loading the editor's scene drops every waiting task, so the author starts after it.
    FrameClock::Add(FramePhase::END_OF_FRAME, [] {
        if (!AppContext::Container()) {
            return true;
        }
        Watch().Forget();
        Run().Forget();
        return false;
    });
}

} // namespace
} // namespace Taleon::Editor

int main(int argc, char** argv) {
    // The log reaches the pipe line by line, so that what comes before a kill is read.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Taleon::LaunchOptions defaults;
    defaults.Platform = Taleon::RuntimePlatform::DESKTOP;
    defaults.WindowSize = {1600, 900};
    defaults.DefaultDataFolder = "taleon/editor";
    Taleon::WebEngine::Prepare();
    return Taleon::Scene::Run(argc, argv, defaults, &Taleon::Editor::Launch);
}
