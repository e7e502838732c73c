// The real story editor, in real time, driven by a script that reports what it measures. report.py starts it.
// TALEON_BENCH_EDITOR says what it does: "login" logs in and stores the pair, "start" goes as far as the book screen,
// and "work" then opens the long chapter (TALEON_BENCH_CHAPTER), types in it, moves the caret, validates it, plays it
// from a line, exports the book TALEON_BENCH_BOOK as XLIFF into TALEON_BENCH_FOLDER and imports one chapter back, and
// types in each of the sample book's chapters (TALEON_BENCH_SAMPLES). Keys are typed as bare_page.cpp types them; with
// TALEON_BENCH_TURNS=1, in turns with it (Turns.h): the script hands over each turn on its output and goes on at a line
// on its input.

#include "Meters.h"
#include "Turns.h"
#include "Typing.h"
#include "core/ioc/AppContext.h"
#include "core/services/BrowserService.h"
#include "editor/app/EditorApplication.h"
#include "editor/app/login/LoginDialog.h"
#include "editor/base/users/UserService.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/EditorRightPanel.h"
#include "editor/chapter/ui/left/EditorLeftPanel.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/library/service/ChapterService.h"
#include "editor/script/service/BackgroundRows.h"
#include "editor/script/service/ChapterEditorService.h"
#include "editor/script/service/ContentPreviewService.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/script/service/InstructionService.h"
#include "editor/script/service/VariableService.h"
#include "editor/script/service/validate/ScriptValidateService.h"
#include "editor/script/service/validate/ValidateResult.h"
#include "editor/translation/service/XliffService.h"
#include "engine/StoryEngine.h"
#include "engine/instruction/BlockInstruction.h"
#include "engine/parser/ScriptParser.h"
#include "engine/state/GlobalVarsState.h"
#include "engine/state/StoryState.h"
#include "game/story/player/StoryController.h"
#include "platform/async/Background.h"
#include "platform/device/Application.h"
#include "platform/net/Http.h"
#include "platform/quick/Stage.h"
#include "platform/quick/TemplateCache.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "ui/screens/ScreenManager.h"
#include "ui/screens/ScreenStructureManager.h"
#include "webview/WebEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QQuickItem>
#include <QScreen>

#include <memory>
#include <set>

namespace Taleon::Editor {
namespace {

constexpr auto LOGIN = "admin";
constexpr float SETTLE_SECONDS = 2;
constexpr float KEY_SPACING_SECONDS = Typing::KEY_SPACING_SECONDS;
constexpr int ROW_MOVES = 100;
constexpr int VALIDATIONS = 5;
constexpr int MANY_FINDINGS = 40'000;
constexpr int DEEP_CONDITIONS = 10'000;
constexpr int PLAY_LINE = 4000;
/// The rows left before a measured move: short, so that a key press moves the caret to the next row.
constexpr int SHORT_ROW = 60;

template <class T>
Ref<T> Get() {
    return AppContext::Resolve<T>();
}

template <class T>
bool IsScreen() {
    return AppContext::Container() && Get<ScreenManager>()->CurrentScreenType() == ControllerType::Of<T>();
}

template <class T>
Ref<T> Screen() {
    return Get<ScreenStructureManager>()->ScreenUiContainer()->Parent()->GetComponent<T>();
}

/// The first descendant, the object itself included, that has the component.
template <class T>
Ref<T> FindBelow(const Ref<SceneObject>& object) {
    if (const auto own = object->GetComponent<T>()) {
        return own;
    }
    for (const Ref<SceneObject>& child : object->Children()) {
        if (const auto below = FindBelow<T>(child)) {
            return below;
        }
    }
    return nullptr;
}

Ref<StoryController> FindStory() {
    for (const Ref<SceneObject>& root : SceneObject::Roots()) {
        if (const auto story = FindBelow<StoryController>(root)) {
            return story;
        }
    }
    return nullptr;
}

QString Setting(const char* name) {
    return qEnvironmentVariable(name);
}

Typing::Frames* frames = nullptr;

/// Until a frame is shown: the window draws only what changed, so one is asked for.
Task<> NextShown() {
    const int shown = frames->Count();
    Stage::Get().Window().update();
    co_await WaitUntil([shown] { return frames->Count() > shown; });
}

/// Until the frame after the one in which nothing was loading, fetching or waiting for the server.
Task<> Settled() {
    co_await WaitUntil([] { return Background::ActivityCount() == 0 && Http::InFlight() == 0; });
    co_await NextShown();
}

/// Times one piece of work on the monotonic clock, and the server's share of it.
struct Stopwatch {
    double Began = Meters::MonotonicSeconds();
    double Waited = Http::WaitingSeconds();

    double Seconds() const { return Meters::MonotonicSeconds() - Began; }
    double Waits() const { return Http::WaitingSeconds() - Waited; }
    /// The time, and the server's share of it under the name with "_waits", in `unit` seconds.
    void Report(const char* name, double end = 0, double unit = 1) const {
        Meters::Report(name, ((end > 0 ? end : Meters::MonotonicSeconds()) - Began) / unit);
        Meters::Report((QByteArray(name) + "_waits").constData(), Waits() / unit);
    }
};

void SendKey(Qt::Key key, const QString& text = {}) {
    Typing::SendKey(Stage::Get().Window(), key, text);
}

/// True once the condition holds, false when the time ran out first.
Task<bool> WaitUntilOr(double seconds, std::function<bool()> condition) {
    const double until = Meters::MonotonicSeconds() + seconds;
    co_await WaitUntil([&condition, until] { return condition() || Meters::MonotonicSeconds() > until; });
    co_return condition();
}

class Bench final : public Object {
public:
    Task<> Run(QString mode);

private:
    Task<> LogIn();
    /// Opens the chapter and waits until it takes typing; `figure` names the time that takes, when given.
    Task<> OpenChapter(int id, QString figure);
    /// Where the page is in the window, so that the bare page can be shown in the same place.
    void ReportPageArea() const;
    Task<> MeasureMemory();
    /// Types `keys` characters at the end of the middle row, and reports each key's time under `name`; in turns with
    /// the bare page, which types as many in its chapter `shown` (0 the long one, then the samples from 1).
    Task<> Type(QString name, int keys, int shown);
    /// Types `keys` characters where the caret is, the first of them the character `first` of the typed text; answers
    /// how many of them no frame showed.
    Task<int> TypeKeys(QString name, int first, int keys);
    /// Hands the turn to the bare page, `what` it is to do, and waits until it has done it; at once without turns.
    Task<> GiveTurn(QString what);
    /// Types in each of the sample book's chapters (TALEON_BENCH_SAMPLES, their ids).
    Task<> TypeInSamples();
    /// Puts 100,000 lines into the open chapter, as an imported chapter is put in, and times the main thread's frames
    /// until the page's report of them is all in the program's copy ("huge_until_report_ms", the first of them the
    /// frame that sent the lines) and from then on until all is at rest ("huge_after_report_ms").
    Task<> InsertHugeText();
    Task<> MoveCaret();
    Task<> Validate();
    /// 40,000 findings on the open chapter's rows, shown as the toolbar's check shows them: the time until a frame
    /// shows the list and the marks ("findings_shown_s"), and the memory of all the editor's processes above the
    /// chapter at rest ("findings_mb").
    Task<> ShowManyFindings();
    Task<> Play();
    Task<> ExportAndImport();
    /// Files that once held an import for minutes: 300,000 raw controls in a target, 50,000 refused units, and
    /// 3,000,000 "&" without a ";".
    static void ImportHostile(const XliffService& xliff, const QString& folder);

    Task<QRect> CaretArea();
    /// From now on, the frames are watched for the caret leaving its place.
    Task<> WatchCaretLeave();
    /// The time from `sent` to the frame that showed the caret move.
    void ReportCaretShown(double sent);
    /// Whether the row names a background that no row measured before named.
    bool FirstVisitOfBackground(const QString& row);
    const Ref<EditorCodePanel>& Code() const { return _screen->CodePanel(); }

    Ref<ChapterEditorScreen> _screen;
    Ref<BrowserWrapper> _page;
    QObject* _view = nullptr;
    std::set<QString> _visitedBackgrounds;
    std::unique_ptr<Turns::Input> _turns;
};

Task<> Bench::Run(QString mode) {
    const Finally quit([] { Application::Quit(); });
    if (mode == "login") {
        co_await LogIn();
        co_return;
    }
    co_await WaitUntil([] { return IsScreen<BookScreen>(); });
    co_await Settled();
    Meters::Report("book_screen_at", frames->LastAt());
    if (mode != "work") {
        co_return;
    }
    if (Setting("TALEON_BENCH_TURNS") == "1") {
        _turns = std::make_unique<Turns::Input>();
    }
    co_await Delay(SETTLE_SECONDS);
    co_await OpenChapter(Setting("TALEON_BENCH_CHAPTER").toInt(), "open_s");
    ReportPageArea();
    co_await MeasureMemory();
    co_await Type("key_ms", Typing::KEYS, 0);
    // The bare page moves its caret after its typing in the long chapter, as the script does next.
    co_await GiveTurn("caret");
    co_await MoveCaret();
    co_await Validate();
    co_await ShowManyFindings();
    co_await Play();
    co_await ExportAndImport();
    co_await TypeInSamples();
    co_await InsertHugeText();
}

Task<> Bench::LogIn() {
    co_await WaitUntil([] { return AppContext::Container() && Get<DialogManager>()->HasDialog<LoginDialog>(); });
    co_await Get<UserService>()->Login(LOGIN, LOGIN);
    Meters::Report("logged_in", 1);
}

Task<> Bench::OpenChapter(int id, QString figure) {
    const Ref<Chapter> chapter = co_await Get<ChapterService>()->GetById(id);
    const Stopwatch watch;
    Get<ScreenManager>()->LoadScreen<ChapterEditorScreen>(chapter, ChapterEditorScreen::Settings(), nullptr);
    co_await WaitUntil([] { return IsScreen<ChapterEditorScreen>(); });
    _screen = Screen<ChapterEditorScreen>();
    co_await WaitUntil([this] { return Code() && !Code()->Initializing(); });
    co_await NextShown();
    if (!figure.isEmpty()) {
        watch.Report(figure.toUtf8().constData(), frames->LastAt());
    }
    _page = FindBelow<BrowserWrapper>(Code()->Owner());
    _view = _page->Owner()->View().Read<QObject*>("webView");
    QMetaObject::invokeMethod(_view, "runJavaScript", Q_ARG(QString, Typing::PAGE_PROBE));
    co_await Settled();
}

void Bench::ReportPageArea() const {
    const auto* item = qobject_cast<QQuickItem*>(_view);
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    Meters::Report("page_x", area.x());
    Meters::Report("page_y", area.y());
    Meters::Report("page_width", area.width());
    Meters::Report("page_height", area.height());
}

Task<> Bench::MeasureMemory() {
    co_await Delay(SETTLE_SECONDS);
    const Meters::Memory memory = Meters::ProcessTreeMemory();
    Meters::Report("memory_mb", memory.ResidentMb);
    Meters::Report("memory_pss_mb", memory.ProportionalMb);
    Meters::Report("memory_own_mb", Meters::ResidentMegabytes());
    Meters::Report("processes", memory.Processes);
}

/// Around the caret, in the window.
Task<QRect> Bench::CaretArea() {
    const JsonValue caret = co_await _page->CallFunction("benchCaret");
    co_return Typing::CaretArea(*qobject_cast<QQuickItem*>(_view), caret[0].get<double>(), caret[1].get<double>(),
                                caret[2].get<double>());
}

Task<> Bench::Type(QString name, int keys, int shown) {
    co_await GiveTurn(QString("show %1").arg(shown));
    // As a click on the page does.
    Code()->ListenInput(true);
    Code()->GoToRow(int(_screen->ScriptManager()->Text().count(u'\n') + 1) / 2);
    co_await Delay(SETTLE_SECONDS / 4);
    SendKey(Qt::Key_End);
    co_await Delay(SETTLE_SECONDS / 4);
    int missed = 0;
    for (int first = 0; first < keys; first += Typing::KEYS_A_TURN) {
        const int count = std::min(Typing::KEYS_A_TURN, keys - first);
        const QString turn = QString("type %1 %2").arg(name).arg(count);
        const bool bareFirst = (first / Typing::KEYS_A_TURN) % 2 == 1;
        if (bareFirst) {
            co_await GiveTurn(turn);
        }
        missed += co_await TypeKeys(name, first, count);
        if (!bareFirst) {
            co_await GiveTurn(turn);
        }
    }
    Meters::Report("keys_unseen", missed);
    co_await Settled();
}

Task<int> Bench::TypeKeys(QString name, int first, int keys) {
    const QString typed(Typing::TYPED);
    int missed = 0;
    for (int key = first; key < first + keys; ++key) {
        const QRect area = co_await CaretArea();
        frames->WatchFor(area, frames->Grab(area));
        const QChar character = typed[key % typed.size()];
        const double sent = Meters::MonotonicSeconds();
        SendKey(Qt::Key(Typing::KeyOf(character)), character);
        if (co_await WaitUntilOr(Typing::SHOWN_WITHIN_SECONDS, [] { return frames->ChangedAt() > 0; })) {
            Meters::Report(name.toUtf8().constData(), 1000 * (frames->ChangedAt() - sent));
        } else {
            ++missed;
        }
        frames->StopWatching();
        co_await Delay(KEY_SPACING_SECONDS);
    }
    co_return missed;
}

Task<> Bench::GiveTurn(QString what) {
    if (!_turns) {
        co_return;
    }
    Turns::Say("turn " + what);
    co_await WaitUntil([this] { return _turns->HasLine() || _turns->Closed(); });
    if (!_turns->HasLine()) {
        qFatal("the turns' input was closed");
    }
    _turns->TakeLine();
}

Task<> Bench::TypeInSamples() {
    const QStringList ids = Setting("TALEON_BENCH_SAMPLES").split(u',', Qt::SkipEmptyParts);
    for (int sample = 1; sample <= ids.size(); ++sample) {
        co_await OpenChapter(ids[sample - 1].toInt(), {});
        co_await Delay(SETTLE_SECONDS / 2);
        co_await Type("sample_key_ms", Typing::SAMPLE_KEYS, sample);
    }
}

Task<> Bench::InsertHugeText() {
    // TALEON_BENCH_HUGE_LINES puts in more, to see how the page's report grows with the text.
    const int HUGE_LINES = qEnvironmentVariableIntValue("TALEON_BENCH_HUGE_LINES") > 0
                               ? qEnvironmentVariableIntValue("TALEON_BENCH_HUGE_LINES")
                               : 100000;
    constexpr double REPORTED_WITHIN_SECONDS = 120;
    const QStringList own = _screen->ScriptManager()->Text().split(u'\n');
    QStringList lines;
    while (lines.size() < HUGE_LINES) {
        lines << own.mid(0, HUGE_LINES - int(lines.size()));
    }
    const QString text = lines.join(u'\n');
    const qsizetype before = Code()->Text().size();
    co_await Settled();
    Meters::WatchFrames();
    Meters::ReportFrames();
    Code()->InsertAtCurrentRow(text);
    const bool reported = co_await WaitUntilOr(
        REPORTED_WITHIN_SECONDS, [this, before, &text] { return Code()->Text().size() >= before + text.size(); });
    Meters::ReportFrames("huge_until_report_ms", "huge_until_report_draw_ms");
    Meters::Report("huge_reported", reported ? 1 : 0);
    co_await Settled();
    Meters::ReportFrames("huge_after_report_ms", "huge_after_report_draw_ms");
}

Task<> Bench::MoveCaret() {
    const QStringList rows = _screen->ScriptManager()->Text().split(u'\n');
    std::vector<int> targets;
    for (int row = 1; row < rows.size(); ++row) {
        const Ref<IScriptInstruction> instruction = InstructionService::Parse(rows[row]);
        if (instruction && InstructionService::FindPanel(*instruction) && rows[row - 1].size() < SHORT_ROW) {
            targets.push_back(row);
        }
    }
    const int step = std::max<int>(1, int(targets.size()) / ROW_MOVES);
    for (size_t index = 0; index < targets.size(); index += step) {
        const int row = targets[index];
        Code()->GoToRow(row - 1);
        co_await WaitUntil([this, row] { return Code()->CaretRow() == row - 1; });
        co_await Settled();
        co_await Delay(KEY_SPACING_SECONDS);
        co_await WatchCaretLeave();
        const int shown = _screen->RightPanel()->PanelsShown();
        const Stopwatch watch;
        SendKey(Qt::Key_Down);
        const bool filled = co_await WaitUntilOr(Typing::SHOWN_WITHIN_SECONDS, [this, shown, row] {
            return _screen->RightPanel()->PanelsShown() > shown && Code()->CaretRow() == row;
        });
        co_await WaitUntilOr(Typing::SHOWN_WITHIN_SECONDS, [] { return frames->ChangedAt() > 0; });
        ReportCaretShown(watch.Began);
        if (!filled) {
            Meters::Report("row_unfilled", row);
            continue;
        }
        co_await Settled();
        const double filledMs = 1000 * (frames->LastAt() - watch.Began - watch.Waits());
        Meters::Report("row_ms", filledMs);
        if (FirstVisitOfBackground(rows[row])) {
            Meters::Report("row_first_background_ms", filledMs);
        }
        Meters::Report("row_waits_ms", 1000 * watch.Waits());
    }
}

Task<> Bench::WatchCaretLeave() {
    // The caret and the lit row leave these pixels in the frame that shows the move.
    const QRect area = co_await CaretArea();
    frames->WatchFor(area, frames->Grab(area));
}

void Bench::ReportCaretShown(double sent) {
    if (frames->ChangedAt() > 0) {
        Meters::Report("caret_ms", 1000 * (frames->ChangedAt() - sent));
    } else {
        Meters::Report("carets_unseen", 1);
    }
    frames->StopWatching();
}

bool Bench::FirstVisitOfBackground(const QString& row) {
    BackgroundRows words = BackgroundRows::Read(row);
    const Ref<ContentPreviewService> previews = Get<ContentPreviewService>();
    words.KeepOnly([previews](const QString& id) { return previews->IsBackground(id); });
    bool first = false;
    for (const QString& id : words.Near(0)) {
        first = _visitedBackgrounds.insert(id).second || first;
    }
    return first;
}

Task<> Bench::Validate() {
    const Ref<ScriptValidateService> validator = Get<ScriptValidateService>();
    const Ref<ScriptParser> parser = Get<ScriptParser>();
    const int book = _screen->BookId();
    const QString text = _screen->ScriptManager()->Text();
    const int index = (co_await Get<ChapterService>()->GetById(_screen->ChapterId()))->Index;
    {
        const Stopwatch watch;
        const ValidateResult result = co_await validator->Validate(book, text, index);
        watch.Report("validate_first_ms", 0, 1e-3);
        Meters::Report("validate_findings", double(result.Annotations.size()));
    }
    const std::vector<Ref<Character>> characters = co_await Get<EditorCharacterService>()->GetByBook(book);
    std::optional<std::vector<ChapterVariables>> variables;
    if (index > 1) {
        variables = co_await Get<VariableService>()->FindVariablesToChapter(book, index - 1);
    }
    for (int run = 0; run < VALIDATIONS; ++run) {
        const Stopwatch watch;
        ValidateResult result;
        const ParseResult parsed = parser->Parse(text, variables);
        if (parsed.Instruction) {
            validator->ValidateTree(parsed.Instruction, characters, result);
        }
        Meters::Report("validate_ms", 1000 * watch.Seconds());
        co_await NextFrame();
    }
    // A chapter nested far deeper than the game reads: the check stops where the game does.
    QString deep =
        QString("*if 1 < 2\n").repeated(DEEP_CONDITIONS) + "Hi\n" + QString("*end\n").repeated(DEEP_CONDITIONS);
    const double residentBefore = Meters::ResidentMegabytes();
    Meters::ResetPeakResident();
    const Stopwatch watch;
    const ValidateResult result = co_await validator->Validate(book, std::move(deep), index);
    watch.Report("validate_deep_ms", 0, 1e-3);
    Meters::Report("validate_deep_peak_mb", Meters::PeakResidentMegabytesSinceReset() - residentBefore);
    Meters::Report("validate_deep_findings", double(result.Annotations.size()));
}

Task<> Bench::ShowManyFindings() {
    co_await Settled();
    const double atRest = Meters::ProcessTreeMemory().ResidentMb;
    const int rows = int(_screen->ScriptManager()->Text().count(u'\n')) + 1;
    ValidateResult result;
    for (int finding = 0; finding < MANY_FINDINGS; ++finding) {
        result.Annotations.push_back(
            RowAnnotation::Error(finding % rows, QString("The label 'part%1' does not exist").arg(finding)));
    }
    const Stopwatch watch;
    Code()->ShowAnnotations(result.Annotations);
    _screen->LeftPanel()->ShowValidatePanel(result, ValidatePanel::ShowType::ERRORS);
    co_await NextShown();
    watch.Report("findings_shown_s");
    co_await Settled();
    co_await Delay(SETTLE_SECONDS);
    Meters::Report("findings_mb", Meters::ProcessTreeMemory().ResidentMb - atRest);
    _screen->LeftPanel()->ClosePanels();
    co_await Settled();
}

Task<> Bench::Play() {
    const Stopwatch watch;
    _screen->PlayLine(PLAY_LINE);
    Ref<StoryController> story;
    co_await WaitUntil([&story] { return bool(story = FindStory()) && !story->LastTextFromStory.isEmpty(); });
    watch.Report("play_s");
    Meters::Report("play_first_line", story->LastStepFromStory());
    co_await Delay(SETTLE_SECONDS);
    _screen->Play();
    co_await Settled();
}

Task<> Bench::ExportAndImport() {
    const QString folder = Setting("TALEON_BENCH_FOLDER");
    QDir().mkpath(folder);
    const Ref<XliffService> xliff = Get<XliffService>();
    const Ref<ScriptParser> parser = Get<ScriptParser>();
    const int book = Setting("TALEON_BENCH_BOOK").toInt();
    QString lastBase;
    QString lastScript;
    const Stopwatch watch;
    const QStringList actors =
        EditorCharacterService::GetActorNames(co_await Get<EditorCharacterService>()->GetByBook(book));
    int exported = 0;
    for (const Ref<Chapter>& chapter : co_await Get<ChapterService>()->GetByBook(book)) {
        const Ref<ScriptSnapshot> snapshot = co_await Get<ChapterEditorService>()->GetCurrentSnapshot(chapter->Id);
        const QString script = snapshot ? snapshot->Text.value_or(QString()) : QString();
        const ParseResult parsed = parser->Parse(script);
        const StoryEngine engine(parsed.Instruction, 0, New<StoryState>(), New<GlobalVarsState>());
        XliffData data = xliff->CreateXliff(engine, script, *parsed.Instruction, "ru", "en", actors);
        lastBase = folder + QString("/Bench_%1").arg(chapter->Serie, 2, 10, QChar(u'0'));
        xliff->SaveXliff(lastBase, data);
        lastScript = script;
        ++exported;
    }
    watch.Report("export_s");
    Meters::Report("exported", exported);
    QStringList warnings;
    double residentBefore = Meters::ResidentMegabytes();
    Meters::ResetPeakResident();
    const Stopwatch import;
    const QString script =
        xliff->CreateStoryScript(lastBase + ".xliff", lastBase + "Skeleton.xml", lastScript, warnings);
    Meters::Report("import_ms", 1000 * import.Seconds());
    Meters::Report("import_peak_mb", Meters::PeakResidentMegabytesSinceReset() - residentBefore);
    Meters::Report("imported_chars", script.size());
    // The same chapter with one target of 50 MB, which no line can hold: it is refused by its unit.
    QFile file(lastBase + ".xliff");
    file.open(QIODevice::ReadOnly);
    QByteArray bytes = file.readAll();
    file.close();
    // In a command's value, where a translation is read for its quotes and kind, else in the first unit.
    qsizetype unit = -1;
    for (const char* kind : {"<source id=\"system_", "<source id=\"choice_title_", "<source id=\"option_text_"}) {
        if (const qsizetype at = bytes.indexOf(kind); at >= 0 && unit < 0) {
            unit = bytes.indexOf("</source>", at);
        }
    }
    unit = unit < 0 ? bytes.indexOf("</source>") : unit;
    bytes.insert(unit + qsizetype(sizeof("</source>") - 1),
                 "<target>" + QByteArray(50 * 1024 * 1024, 'x') + "</target>");
    const QString huge = folder + "/Huge.xliff";
    QFile hugeFile(huge);
    hugeFile.open(QIODevice::WriteOnly);
    hugeFile.write(bytes);
    hugeFile.close();
    bytes = {};
    warnings.clear();
    residentBefore = Meters::ResidentMegabytes();
    Meters::ResetPeakResident();
    const Stopwatch hugeImport;
    xliff->CreateStoryScript(huge, lastBase + "Skeleton.xml", lastScript, warnings);
    Meters::Report("import_huge_ms", 1000 * hugeImport.Seconds());
    Meters::Report("import_huge_peak_mb", Meters::PeakResidentMegabytesSinceReset() - residentBefore);
    ImportHostile(*xliff, folder);
}

void Bench::ImportHostile(const XliffService& xliff, const QString& folder) {
    const auto unit = [](const QByteArray& id, const QByteArray& target) {
        return "<trans-unit><source id=\"" + id + "\">Hi</source><target>" + target + "</target></trans-unit>\n";
    };
    QByteArray refused;
    for (int i = 1; i <= 50'000; ++i) {
        refused += unit("anna_" + QByteArray::number(i), "&#0;");
    }
    const std::pair<const char*, QByteArray> files[] = {
        {"import_controls_ms", unit("anna_1", QByteArray(300'000, '\x01'))},
        {"import_refused_ms", refused},
        {"import_ampersands_ms", unit("anna_1", QByteArray(3'000'000, '&'))},
    };
    const auto write = [&folder](const QString& name, const QByteArray& bytes) {
        QFile file(folder + u'/' + name);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    };
    write("HostileSkeleton.xml", R"(<?xml version="1.0" encoding="utf-8"?><skeleton><![CDATA[@anna %anna_1%)"
                                 "\n]]></skeleton>");
    for (const auto& [name, units] : files) {
        write("Hostile.xliff", R"(<?xml version="1.0" encoding="utf-8"?><xliff version="1.2" )"
                               R"(xmlns="urn:oasis:names:tc:xliff:document:1.2"><file source-language="ru" )"
                               R"(target-language="en" datatype="plaintext" original="s"><body>)" +
                                   units + "</body></file></xliff>");
        const Stopwatch watch;
        QStringList warnings;
        try {
            xliff.CreateStoryScript(folder + "/Hostile.xliff", folder + "/HostileSkeleton.xml", "@anna Hi", warnings);
        } catch (const XliffRefusal&) {
            // Refused as it should be: the time is what counts here.
        }
        Meters::Report(name, 1000 * watch.Seconds());
    }
}

void Launch() {
    frames = new Typing::Frames(Stage::Get().Window());
    EditorApplication::Launch();
    // Loading the editor's scene drops every waiting task, so the script starts after it.
    FrameClock::Add(FramePhase::END_OF_FRAME, [] {
        if (!AppContext::Container()) {
            return true;
        }
        New<Bench>()->Run(Setting("TALEON_BENCH_EDITOR")).Forget();
        return false;
    });
}

} // namespace
} // namespace Taleon::Editor

int main(int argc, char** argv) {
    Taleon::LaunchOptions defaults;
    defaults.Platform = Taleon::RuntimePlatform::DESKTOP;
    defaults.WindowSize = {1600, 900};
    defaults.DefaultDataFolder = "taleon/editor";
    // The pair is kept in the owner-only file: no key store answers on a virtual display.
    defaults.UseKeyStore = false;
    Taleon::TemplateCache::KeepCompiledTemplates();
    Taleon::WebEngine::Prepare();
    return Taleon::Scene::Run(argc, argv, defaults, &Taleon::Editor::Launch);
}
