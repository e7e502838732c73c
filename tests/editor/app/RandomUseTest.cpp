#include "core/services/ConsoleService.h"
#include "editor/app/login/LoginDialog.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/chapter/FakeWebView.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/EditorRightPanel.h"
#include "editor/script/model/instructions/OptionInstructions.h"
#include "editor/script/model/instructions/ScriptInstruction.h"
#include "editor/script/service/InstructionService.h"
#include "editor/support/EditorTest.h"
#include "engine/characters/model/PresetTypes.h"
#include "platform/device/Application.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Scene.h"
#include "platform/storage/StoredSettings.h"
#include "support/RandomRun.h"
#include "ui/dialogs/DialogController.h"
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <random>
#include <set>

namespace Taleon::Editor {

namespace {

/// The run's defaults, for each role, which the environment overrides (see RandomRunSettings).
/// TALEON_RANDOM_KEEP_GOING=1 starts again from the login after each finding, so that a long run counts every finding.
const RandomRunSettings DEFAULT_RUN{.Seed = 32, .Actions = 300, .Seconds = 240};

/// Nothing that takes a click for this long, or no change of screen or dialog over this many actions, is a screen with
/// no way on.
constexpr double NO_WAY_ON_SECONDS = 40;
constexpr int UNCHANGED_ACTIONS = 400;
constexpr int LOGGED_ACTIONS = 60;
/// Of the controls that the pointer reaches, this many are weighed against each other.
constexpr int SAMPLED_CONTROLS = 10;
/// A dialog is tried for its way out once it has been on top for a few actions.
constexpr int PROBE_AFTER_ACTIONS = 6;

void CollectControls(const SceneObject& object, std::vector<Ref<SceneObject>>& found) {
    for (const Ref<SceneObject>& child : object.Children()) {
        // The administrators' debug console runs what is typed into it: it is a tool for the developers.
        if (child->IsActiveInHierarchy() && child->Name() != IngameConsoleService::TEMPLATE) {
            if (TakesTaps(*child)) {
                found.push_back(child);
            }
            CollectControls(*child, found);
        }
    }
}

std::vector<Ref<SceneObject>> Controls() {
    std::vector<Ref<SceneObject>> controls;
    for (const Ref<SceneObject>& root : SceneObject::Roots()) {
        if (root->IsActiveInHierarchy()) {
            CollectControls(*root, controls);
        }
    }
    return controls;
}

/// The name of the object with its parent's, which tells apart the many "CloseButton"s.
QString Label(const Ref<SceneObject>& object) {
    const Ref<SceneObject> parent = object->Parent();
    return (parent ? parent->Name() + "/" : QString()) + object->Name();
}

QString Format(Vector2 point) {
    return QString("(%1, %2)").arg(int(point.X)).arg(int(point.Y));
}

/// Letters of several scripts, digits, signs, script syntax and an emoji; now and then a long run.
QString RandomText(std::mt19937_64& random) {
    static const QStringList PIECES = {
        "a", "Z", "7", " ",  "ж",   "Ö",   "ß",  "!",   "%",       "'",      "\"",  "<",  ";",   "@",    "日",   "😀",
        "-", "_", "0", "\\", "é",   "/",   "#",  "&",   "*",       "=",      "$",   "(",  ")",   "[",    "]",    "{",
        "}", "—", "«", "»",  "key", "1e9", "-1", "*if", "*label ", "*goto ", "<b>", "\t", "TAL", "Иван", "DROP "};
    const int length = std::uniform_int_distribution(1, 10)(random) * (random() % 12 == 0 ? 15 : 1);
    QString text;
    for (int index = 0; index < length; ++index) {
        text += PIECES[qsizetype(random() % PIECES.size())];
    }
    return text;
}

/// The row without its leading blanks, in the form the editor writes its instruction; the row itself when it has none.
/// An accessory answer without a type is written with the first type once its panel has shown the hero, as the panel
/// does for every such row that it opens.
QString Canonical(const QString& row) {
    const QString line = row.trimmed();
    const Ref<IScriptInstruction> instruction = InstructionService::Parse(line);
    if (!instruction) {
        return line;
    }
    if (const auto accessory = instruction.As<AccessoriesOptionInstruction>();
        accessory && accessory->TypeAccessories.isEmpty()) {
        accessory->TypeAccessories = ClothesPresetTypeUtil::GetAccessoriesTypes().constFirst();
    }
    return instruction->ToString().trimmed();
}

/// Whether the program may have written `after` over `before` untouched: only where both are the same instruction.
bool SameInstruction(const QString& before, const QString& after) {
    return before == after || (EditorCodePanel::Indentation(before) == EditorCodePanel::Indentation(after) &&
                               Canonical(before) == Canonical(after));
}

class RandomUse : public EditorTest, public testing::WithParamInterface<UserRole> {
protected:
    enum class Kind { CONTROL, ANYWHERE, DRAG, SCROLL, TEXT, KEY, CODE, WAIT };

    void SetUp() override {
        _settings = RandomRunSettings::FromEnvironment(DEFAULT_RUN);
        _seed = _settings.Seed * 10 + quint64(GetParam());
        _random.seed(_seed);
        // Settings that an earlier test stored would make a run differ from its replay alone.
        StoredSettings::DeleteAll();
        Application::UrlOpened().Subscribe(this, [this](const QString& url) { _opened.append(url); });
        FakeWebView::SetKeepsText(true);
        // A cover prefix that names no bundle is refused with an alert, and the resources log the unknown bundle.
        Allow("Unknown bundle (not loaded and registered)");
        // What the tools write goes into the working folder.
        _previousFolder = QDir::currentPath();
        QDir(DataDir()).mkpath("work");
        QDir::setCurrent(DataDir() + "/work");
        std::cout << "Random use as " << EnumName(GetParam()).toStdString() << ": seed " << _settings.Seed << ", "
                  << _settings.Actions << " actions. Again with: TALEON_RANDOM_SEED=" << _settings.Seed
                  << " TALEON_RANDOM_ACTIONS=" << _settings.Actions << " editor_tests --gtest_filter='*RandomUse*/"
                  << EnumName(GetParam()).toStdString() << "' (TALEON_RANDOM_ECHO=1 prints each action)\n";
    }

    void TearDown() override {
        FakeWebView::SetKeepsText(false);
        QDir::setCurrent(_previousFolder);
    }

    /// Uses the editor, checking after each action, until the count is reached or something fails.
    void Use() {
        QElapsedTimer clock;
        clock.start();
        for (int action = 0; action < _settings.Actions; ++action) {
            if (_settings.Seconds > 0 && clock.elapsed() > _settings.Seconds * 1000LL) {
                std::cout << "Random use ends early, after " << _settings.Seconds << " s of real time.\n";
                break;
            }
            Act(action);
            if (!CheckAll()) {
                if (!_settings.KeepGoing) {
                    break;
                }
                StartAgain();
            }
        }
        if (!HasFailure() || _settings.KeepGoing) {
            CheckPage();
        }
        const QStringList reached(_reached.begin(), _reached.end());
        const QStringList probed(_probed.begin(), _probed.end());
        std::cout << "Random use as " << EnumName(GetParam()).toStdString() << ", seed " << _settings.Seed << ": "
                  << _log.size() << " actions (" << Counts().toStdString() << ") in " << clock.elapsed() / 1000
                  << " s; " << _findings << " findings; " << _pages << " chapters opened, " << _saves
                  << " saves checked, " << _editedRows << " rows edited, the debug console closed " << _consoleOpened
                  << " times; " << reached.size() << " screens and dialogs: " << reached.join(", ").toStdString()
                  << "; ways out tried: " << probed.join(", ").toStdString() << "; " << AllowedProblems().size()
                  << " problems let pass\n";
    }

    /// A run of its own length, whatever the environment says.
    void Use(int actions) {
        _settings.Actions = actions;
        Use();
    }

    int ConsoleClosings() const { return _consoleOpened; }

private:
    QString Counts() const {
        QStringList counts;
        for (auto kind = _kindCounts.begin(); kind != _kindCounts.end(); ++kind) {
            counts.append(kind.key() + " " + QString::number(kind.value()));
        }
        return counts.join(", ");
    }

    quint64 random() { return _random(); }
    double Uniform(double from, double to) { return std::uniform_real_distribution(from, to)(_random); }
    int Between(int from, int to) { return std::uniform_int_distribution(from, to)(_random); }
    Vector2 AnyPoint() { return {float(Uniform(1, Screen::Size().X - 1)), float(Uniform(1, Screen::Size().Y - 1))}; }

    /// A few of the controls that the pointer reaches, in random order.
    std::vector<Ref<SceneObject>> ReachableControls(int wanted) {
        std::vector<Ref<SceneObject>> controls = Controls();
        std::ranges::shuffle(controls, _random);
        std::vector<Ref<SceneObject>> reachable;
        const Rect screen{0, 0, Screen::Size().X, Screen::Size().Y};
        for (const Ref<SceneObject>& control : controls) {
            if (int(reachable.size()) == wanted) {
                break;
            }
            if (screen.Contains(control->WorldRect().Center()) && IsReachable(control)) {
                reachable.push_back(control);
            }
        }
        return reachable;
    }

    /// Controls clicked less often weigh more, so that the run goes on past the ones it already knows.
    Ref<SceneObject> PickControl() {
        const auto reachable = ReachableControls(SAMPLED_CONTROLS);
        if (reachable.empty()) {
            return nullptr;
        }
        std::vector<double> weights;
        for (const Ref<SceneObject>& control : reachable) {
            weights.push_back(1.0 / (1 + _clicked.value(Label(control))));
        }
        return reachable[std::discrete_distribution<size_t>(weights.begin(), weights.end())(_random)];
    }

    static Ref<InputField> FocusedField() {
        for (const Ref<SceneObject>& control : Controls()) {
            if (const auto field = control->GetComponent<InputField>(); field && field->IsFocused()) {
                return field;
            }
        }
        return nullptr;
    }

    /// An open drop-down list, whose rows are drawn by the list and are no objects of their own.
    static Ref<SceneObject> ExpandedList() {
        for (const Ref<SceneObject>& control : Controls()) {
            if (control->GetComponent<DropdownField>() && control->View().Read<bool>("expanded")) {
                return control;
            }
        }
        return nullptr;
    }

    static Ref<ChapterEditorScreen> ChapterScreen() {
        if (!IsScreen<ChapterEditorScreen>()) {
            return nullptr;
        }
        return Get<ScreenStructureManager>()->ScreenUiContainer()->Parent()->GetComponent<ChapterEditorScreen>();
    }

    /// The code page, while the pointer can reach it.
    Ref<FakeWebView> ReachablePage() {
        const Ref<ChapterEditorScreen> screen = ChapterScreen();
        if (!screen || !screen->CodePanel() || screen->CodePanel()->Initializing() || !_page || !_page->Initialized() ||
            !_page->Owner() || !_page->Owner()->IsActiveInHierarchy() || Dialogs()->HasAnyDialog()) {
            return nullptr;
        }
        return _page;
    }

    /// Whether what the user does at this point, or with the focus where it is, works on the caret's row: the right
    /// panel edits that row, and a dialog may have been opened from it.
    bool WorksOnTheRow(std::optional<Vector2> point) {
        const Ref<ChapterEditorScreen> screen = ChapterScreen();
        if (!screen || !_page) {
            return false;
        }
        if (Dialogs()->HasAnyDialog()) {
            return true;
        }
        const Ref<SceneObject> panel = screen->RightPanel() ? screen->RightPanel()->Owner() : nullptr;
        if (!panel) {
            return false;
        }
        if (point) {
            const auto hits = Scene::Raycast(*point);
            return !hits.empty() && hits.front()->IsChildOf(panel);
        }
        const Ref<InputField> field = FocusedField();
        return field && field->Owner()->IsChildOf(panel);
    }

    void TouchRowIf(bool touches) {
        if (touches && _page && _page->Initialized()) {
            _page->TouchCaretRow();
        }
    }

    Kind PickKind() {
        if (random() % 3 == 0 && FocusedField()) {
            return Kind::TEXT;
        }
        static const std::vector<std::pair<Kind, double>> KINDS = {
            {Kind::CONTROL, 60}, {Kind::ANYWHERE, 6}, {Kind::DRAG, 4},  {Kind::SCROLL, 6},
            {Kind::TEXT, 6},     {Kind::KEY, 5},      {Kind::CODE, 12}, {Kind::WAIT, 1},
        };
        std::vector<double> weights;
        for (const auto& [kind, weight] : KINDS) {
            weights.push_back(kind == Kind::CODE && !ReachablePage() ? 0 : weight);
        }
        return KINDS[std::discrete_distribution<size_t>(weights.begin(), weights.end())(_random)].first;
    }

    void Act(int number) {
        QElapsedTimer took;
        took.start();
        const QString where = Where();
        QString done;
        if (const Ref<SceneObject> list = ExpandedList(); list && random() % 5 != 0) {
            done = ChooseFromList(list);
        } else if (LoginIsOpen() && random() % 4 != 0) {
            done = LogInAgain();
        } else if (const Ref<DialogController> dialog = DialogToProbe()) {
            done = ProbeWayOut(dialog, 0);
        } else {
            done = ActAtRandom();
        }
        if (done.isEmpty()) {
            const Vector2 point = AnyPoint();
            TouchRowIf(WorksOnTheRow(point));
            TapAt(point);
            done = "click at " + Format(point) + " (no control)";
        }
        ++_kindCounts[done.section(' ', 0, 0)];
        // Now quick as a second click, now slow enough for what opens to settle.
        Step(random() % 2 == 0 ? FRAME : Uniform(0.05, 0.4));
        if (const QString closed = CloseConsole(); !closed.isEmpty()) {
            done += "; " + closed;
        }
        constexpr qint64 SLOW_MILLISECONDS = 5000;
        if (took.elapsed() > SLOW_MILLISECONDS) {
            done += QString(" (%1 s of real time)").arg(took.elapsed() / 1000);
        }
        _log.append(QString("%1 %2: %3").arg(number).arg(where, done));
        if (_settings.Echo) {
            std::cerr << _log.back().toStdString() << std::endl;
        }
    }

    QString ActAtRandom() {
        switch (PickKind()) {
        case Kind::CONTROL: return ClickControl();
        case Kind::ANYWHERE: {
            const Vector2 point = AnyPoint();
            TouchRowIf(WorksOnTheRow(point));
            TapAt(point);
            return "click at " + Format(point);
        }
        case Kind::DRAG: {
            const Vector2 from = AnyPoint();
            const Vector2 to = AnyPoint();
            const double seconds = Uniform(0.05, 0.5);
            TouchRowIf(WorksOnTheRow(from) || WorksOnTheRow(to));
            Drag(from, to, seconds);
            return QString("drag %1 to %2 in %3 s").arg(Format(from), Format(to)).arg(seconds, 0, 'f', 2);
        }
        case Kind::SCROLL: return Scroll();
        case Kind::TEXT: return EnterText();
        case Kind::KEY: return PressAnyKey();
        case Kind::CODE: return EditCode();
        case Kind::WAIT: {
            const double seconds = Uniform(1, 11);
            Step(seconds);
            return QString("wait %1 s").arg(seconds, 0, 'f', 1);
        }
        }
        return {};
    }

    QString ClickControl() {
        const Ref<SceneObject> control = PickControl();
        if (!control) {
            return {};
        }
        const QString label = Label(control);
        ++_clicked[label];
        const Vector2 middle = control->WorldRect().Center();
        TouchRowIf(WorksOnTheRow(middle));
        if (control->GetComponent<InputField>() && random() % 6 == 0) {
            // A double click selects a word.
            TapAt(middle);
            TapAt(middle);
            return "double click " + label + " at " + Format(middle);
        }
        TapAt(middle);
        return "click " + label + " at " + Format(middle);
    }

    QString ChooseFromList(const Ref<SceneObject>& dropdown) {
        const int options = int(dropdown->GetComponent<DropdownField>()->Options().size());
        const Ref<SceneObject> list = dropdown->FindDescendant("Dropdown List");
        if (options == 0 || !list) {
            PressKey(Qt::Key_Escape);
            return "key Escape on an empty list";
        }
        // The list shows six and a half rows at most; the rows below are scrolled to.
        const int shown = std::min(options, 6);
        const float rowHeight = list->WorldRect().Size().Y / std::min(float(options), 6.5f);
        const int row = Between(0, shown - 1);
        const Rect rect = list->WorldRect();
        const Vector2 point{rect.Center().X, rect.Max().Y - rowHeight * (float(row) + 0.5f)};
        TouchRowIf(WorksOnTheRow(dropdown->WorldRect().Center()));
        TapAt(point);
        return QString("choose row %1 of %2 in %3").arg(row).arg(options).arg(Label(dropdown));
    }

    QString Scroll() {
        std::vector<Ref<SceneObject>> views;
        for (const Ref<SceneObject>& root : SceneObject::Roots()) {
            for (const Ref<ScrollView>& view : root->GetComponentsInChildren<ScrollView>()) {
                if (IsReachable(view->Owner())) {
                    views.push_back(view->Owner());
                }
            }
        }
        if (views.empty()) {
            return {};
        }
        const Ref<SceneObject> view = views[random() % views.size()];
        const Rect rect = view->WorldRect();
        const Vector2 from = rect.Center();
        const float reach = float(Uniform(0.1, 0.45));
        const Vector2 away = random() % 2 ? Vector2(0, rect.Size().Y * reach) : Vector2(rect.Size().X * reach, 0);
        const Vector2 to = random() % 2 ? from + away : from - away;
        const double seconds = Uniform(0.08, 0.5);
        TouchRowIf(WorksOnTheRow(from));
        Drag(from, to, seconds);
        return QString("scroll %1 from %2 to %3 in %4 s")
            .arg(Label(view), Format(from), Format(to))
            .arg(seconds, 0, 'f', 2);
    }

    QString EnterText() {
        if (!FocusedField()) {
            for (const Ref<SceneObject>& control : ReachableControls(SAMPLED_CONTROLS)) {
                if (control->GetComponent<InputField>()) {
                    TouchRowIf(WorksOnTheRow(control->WorldRect().Center()));
                    TapAt(control->WorldRect().Center());
                    return "click " + Label(control) + " for text";
                }
            }
            return {};
        }
        TouchRowIf(WorksOnTheRow(std::nullopt));
        const QString text = RandomText(_random);
        Type(text);
        if (random() % 4 == 0) {
            PressKey(Qt::Key_Return);
            return "type '" + text + "' and Return";
        }
        return "type '" + text + "'";
    }

    QString PressAnyKey() {
        static const std::vector<std::tuple<int, Qt::KeyboardModifiers, QString>> KEYS = {
            {Qt::Key_Escape, {}, "Escape"},
            {Qt::Key_Return, {}, "Return"},
            {Qt::Key_Enter, {}, "Enter"},
            {Qt::Key_Backspace, {}, "Backspace"},
            {Qt::Key_Delete, {}, "Delete"},
            {Qt::Key_Tab, {}, "Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
            {Qt::Key_Up, {}, "Up"},
            {Qt::Key_Down, {}, "Down"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        };
        const auto& [key, modifiers, name] = KEYS[random() % KEYS.size()];
        TouchRowIf(WorksOnTheRow(std::nullopt));
        PressKey(key, modifiers);
        return "key " + name;
    }

    /// What the user does in the code page: the page is a stand-in, so its rows are clicked and typed into directly.
    QString EditCode() {
        const Ref<FakeWebView> page = ReachablePage();
        const int rows = int(page->Rows().size());
        const int row = Between(0, rows - 1);
        switch (random() % 10) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const int column = Between(0, int(page->Rows()[size_t(row)].Text.size()));
            page->ClickRow(row, column);
            return QString("code: click row %1 at column %2").arg(row).arg(column);
        }
        case 4: {
            const int last = std::min(rows - 1, row + Between(0, 3));
            page->SelectRows(row, last);
            return QString("code: select rows %1 to %2").arg(row).arg(last);
        }
        case 5:
        case 6: {
            const QString text = RandomText(_random);
            page->TypeText(text);
            ++_editedRows;
            return QString("code: type '%1' in row %2").arg(text).arg(page->CaretRow());
        }
        case 7:
            page->TypeText("\n");
            ++_editedRows;
            return QString("code: Return in row %1").arg(page->CaretRow());
        case 8:
            page->PressBackspace();
            ++_editedRows;
            return QString("code: Backspace in row %1").arg(page->CaretRow());
        default: {
            // A line that a panel edits, to reach the panels.
            static const QStringList LINES = {"*zoom posX=5 posY=-3", "*background id=1", "*music id=2",  "*wait 2",
                                              "*if $gold > 1",        "Иван: Привет!",    "*label start", "*goto start",
                                              "*sound id=3"};
            const QString line = LINES[qsizetype(random() % LINES.size())];
            page->TypeText("\n" + line);
            ++_editedRows;
            return QString("code: new row '%1' at %2").arg(line).arg(page->CaretRow());
        }
        }
    }

    /// The debug console, which every user of the editor has, opens when its folded button is hit; the random user
    /// never types into it, as it runs what is typed, and closes it at once by its own button.
    QString CloseConsole() {
        const Ref<SceneObject> console = FindConsole();
        const Ref<SceneObject> window = console ? console->FindDescendant("ConsoleWindow") : nullptr;
        if (!window || !window->IsActiveInHierarchy()) {
            return {};
        }
        ++_consoleOpened;
        const Ref<SceneObject> close = window->FindDescendant("CloseConsoleButton");
        if (close && IsReachable(close)) {
            TapAt(close->WorldRect().Center());
            Step(FRAME);
        }
        if (window->IsActiveInHierarchy()) {
            Fail("the debug console with no way out: its close button left it open");
        }
        return "close the debug console";
    }

    static Ref<SceneObject> FindConsole() {
        for (const Ref<SceneObject>& root : SceneObject::Roots()) {
            if (root->Name() == IngameConsoleService::TEMPLATE) {
                return root;
            }
            if (const Ref<SceneObject> found = root->FindDescendant(IngameConsoleService::TEMPLATE)) {
                return found;
            }
        }
        return nullptr;
    }

    static bool LoginIsOpen() {
        return HasDialog<LoginDialog>() && Dialogs()->IsDialogTop(ControllerType::Of<LoginDialog>()) &&
               !Dialogs()->GetNewestOpenDialog<LoginDialog>()->IsLoggingIn();
    }

    QString LogInAgain() {
        for (const char* name : {"LoginInput", "PassInput"}) {
            if (const Ref<SceneObject> input = Find(name)) {
                input->GetComponent<InputField>()->SetText({});
            }
        }
        LogIn(GetParam());
        return "log in as " + EnumName(GetParam()).toLower();
    }

    // Ways out.

    static std::vector<Ref<DialogController>> OpenDialogs() {
        std::vector<Ref<DialogController>> open;
        if (!AppContext::Container()) {
            return open;
        }
        for (const Ref<SceneObject>& root : SceneObject::Roots()) {
            for (const Ref<DialogController>& dialog : root->GetComponentsInChildren<DialogController>(true)) {
                if (!dialog->Hiding() && dialog->IsLoaded()) {
                    open.push_back(dialog);
                }
            }
        }
        return open;
    }

    static Ref<DialogController> TopDialog() {
        for (const Ref<DialogController>& dialog : OpenDialogs()) {
            if (Dialogs()->IsDialogTop(dialog->DialogType())) {
                return dialog;
            }
        }
        return nullptr;
    }

    /// The top dialog, once it has been on top for a while and its way out was never tried.
    Ref<DialogController> DialogToProbe() {
        const Ref<DialogController> top = TopDialog();
        if (!top || top->DialogType() == ControllerType::Of<LoginDialog>()) {
            _topFor = 0;
            return nullptr;
        }
        const QString name = top->DialogType().Name();
        if (name != _top) {
            _top = name;
            _topFor = 0;
        }
        if (_probed.contains(name) || ++_topFor < PROBE_AFTER_ACTIONS) {
            return nullptr;
        }
        return top;
    }

    static bool IsOpen(const Ref<DialogController>& dialog) {
        return dialog && !Taleon::IsDestroyed(dialog) && !dialog->Hiding() && dialog->Owner() &&
               dialog->Owner()->IsActiveInHierarchy();
    }

    /// The dialog's reachable buttons whose names say they close it: those that leave first, then the dialog itself
    /// where a click on it closes it, then those that agree; or those that agree first.
    std::vector<Ref<SceneObject>> CloseButtons(const Ref<DialogController>& dialog, bool agreeFirst) {
        static const QRegularExpression LEAVING("close|cancel|back|exit|^no|quit",
                                                QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression AGREEING("^ok|yes|done|confirm|accept",
                                                 QRegularExpression::CaseInsensitiveOption);
        std::vector<Ref<SceneObject>> leaving;
        std::vector<Ref<SceneObject>> agreeing;
        std::vector<Ref<SceneObject>> controls;
        CollectControls(*dialog->Owner(), controls);
        for (const Ref<SceneObject>& control : controls) {
            if (!control->GetComponent<Button>() || !IsReachable(control)) {
                continue;
            }
            if (LEAVING.match(control->Name()).hasMatch()) {
                leaving.push_back(control);
            } else if (AGREEING.match(control->Name()).hasMatch()) {
                agreeing.push_back(control);
            }
        }
        if (const Ref<SceneObject> object = dialog->DialogObject();
            object && TakesTaps(*object) && object->GetComponent<Button>() && IsReachable(object)) {
            leaving.push_back(object);
        }
        if (agreeFirst) {
            agreeing.insert(agreeing.end(), leaving.begin(), leaving.end());
            return agreeing;
        }
        leaving.insert(leaving.end(), agreeing.begin(), agreeing.end());
        return leaving;
    }

    /// Tries Escape, then the dialog's closing buttons, until it closes; a dialog that opens on top is tried first. A
    /// dialog that none of them closes fails the test. A question that opens on top again (such as "discard the
    /// changes?", whose No keeps the dialog) is answered with its agreeing buttons first, and without Escape.
    QString ProbeWayOut(const Ref<DialogController>& dialog, int depth, bool agreeFirst = false) {
        const QString name = dialog->DialogType().Name();
        _probed.insert(name);
        const auto settle = [&] {
            StepUntil([&] { return !IsOpen(dialog) || (TopDialog() && TopDialog() != dialog); }, 1);
            Step(SETTLE_SECONDS);
        };
        TouchRowIf(WorksOnTheRow(std::nullopt));
        QStringList tried;
        if (!agreeFirst) {
            // An open list of the dialog takes the first Escape, as on any desktop, and the second goes to the dialog.
            for (int press = 0; press < 2 && IsOpen(dialog) && TopDialog() == dialog; ++press) {
                PressKey(Qt::Key_Escape);
                settle();
                tried.append("Escape");
            }
        }
        // A button may close a panel of the dialog and bring others into reach: each is tried once.
        std::set<SceneObject*> pressed;
        int questions = 0;
        for (int attempt = 0; IsOpen(dialog) && attempt < 8; ++attempt) {
            if (const Ref<DialogController> top = TopDialog(); top && top != dialog && depth < 3) {
                tried.append(ProbeWayOut(top, depth + 1, ++questions > 1));
                settle();
                continue;
            }
            const std::vector<Ref<SceneObject>> buttons = CloseButtons(dialog, agreeFirst);
            const auto untried = std::ranges::find_if(
                buttons, [&](const Ref<SceneObject>& button) { return !pressed.contains(button.Get()); });
            if (untried == buttons.end()) {
                break;
            }
            pressed.insert(untried->Get());
            tried.append(Label(*untried));
            TapAt((*untried)->WorldRect().Center());
            settle();
        }
        if (IsOpen(dialog)) {
            // A waiting alert closes by itself.
            StepUntil([&] { return !IsOpen(dialog); }, NO_WAY_ON_SECONDS);
        }
        // Failures since the last start again are this run's; with KEEP_GOING older ones stay in the test's result.
        if (IsOpen(dialog) && FailedParts() == _knownFailedParts) {
            Fail(QString("the dialog %1 with no way out: %2 left it open").arg(name, tried.join(", ")));
        }
        return "way out of " + name + ": " + tried.join(", ");
    }

    // Checks.

    static QString Where() {
        if (!AppContext::Container()) {
            return "(restarting)";
        }
        QStringList where{Get<ScreenManager>()->CurrentScreenType().Name()};
        for (const Ref<DialogController>& dialog : OpenDialogs()) {
            where.append(dialog->DialogType().Name());
        }
        return where.join('+');
    }

    /// False when the run is to end.
    bool CheckAll() {
        const int findings = _findings;
        if (FailedParts() > _knownFailedParts) {
            Fail("a failure");
            return false;
        }
        NoteWhereWeAre();
        CheckSaves();
        FollowPage();
        if (_log.size() % 10 == 0) {
            CheckPage();
        }
        return CheckWayOn() && _findings == findings && FailedParts() == _knownFailedParts;
    }

    static int FailedParts() {
        const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
        int failed = 0;
        for (int index = 0; index < result->total_part_count(); ++index) {
            failed += result->GetTestPartResult(index).failed() ? 1 : 0;
        }
        return failed;
    }

    /// After a finding: the editor is closed and started again, and the user logs in once more.
    void StartAgain() {
        _log.append("start again after a finding");
        _page = nullptr;
        Relaunch();
        // A stored login opens the books at once.
        WaitFor("the login or the books", [] { return LoginIsOpen() || IsScreen<BookScreen>(); }, 60);
        if (LoginIsOpen()) {
            LogInAgain();
        }
        _knownFailedParts = FailedParts();
    }

    void NoteWhereWeAre() {
        const QString where = Where();
        if (AppContext::Container()) {
            for (const QString& part : where.split('+')) {
                _reached.insert(part);
            }
        }
        const QString state = where + "#" + QString::number(_page ? _page->Text().size() : 0);
        if (state != _lastState) {
            _lastState = state;
            _unchangedActions = 0;
        } else if (++_unchangedActions == UNCHANGED_ACTIONS) {
            Fail(QString("no way on: nothing changed over %1 actions").arg(UNCHANGED_ACTIONS));
        }
    }

    /// Keeps the newest code page, and checks the one it replaces.
    void FollowPage() {
        const Ref<FakeWebView> newest = FakeWebView::Last();
        if (newest && newest != _page && newest->KeepsText()) {
            CheckPage();
            _page = newest;
            ++_pages;
        }
    }

    /// Every row that the user did not touch is the row that the page was given, or the same instruction written anew;
    /// and every rewrite of an untouched row kept its instruction.
    void CheckPage() {
        if (!_page || !_page->Initialized()) {
            return;
        }
        const std::vector<FakeWebView::Row>& rows = _page->Rows();
        for (size_t index = 0; index < rows.size(); ++index) {
            const FakeWebView::Row& row = rows[index];
            if (row.Origin >= 0 && !row.Touched && !SameInstruction(_page->FirstRows()[row.Origin], row.Text)) {
                Fail(QString("row %1 changed untouched: it was '%2' and is '%3'")
                         .arg(index)
                         .arg(_page->FirstRows()[row.Origin], row.Text));
                return;
            }
        }
        for (const FakeWebView::UntouchedWrite& write : _page->UntouchedWrites()) {
            if (!SameInstruction(write.Before, write.After)) {
                Fail(QString("row %1 rewritten untouched: it was '%2' and the program wrote '%3'")
                         .arg(write.Row)
                         .arg(write.Before, write.After));
                return;
            }
        }
    }

    /// Each save sends a text that the code page showed. A save that leaves the chapter is answered after its page
    /// is destroyed, and a destroyed page tests false: what it showed is read all the same.
    void CheckSaves() {
        const int count = Server().Count("editor-api/scripts/save");
        if (count == _saves) {
            return;
        }
        const auto requests = Server().Requests("editor-api/scripts/save");
        for (size_t index = size_t(_saves); index < requests.size(); ++index) {
            const QString text = requests[index].Param("text");
            const FakeWebView* page = _page.Get();
            const Ref<FakeWebView> newest = FakeWebView::Last();
            if (!(page && page->Showed(text)) && !(newest && newest->Showed(text))) {
                Fail(QString("a save of a text that the page never showed: %1 characters, the page has %2")
                         .arg(text.size())
                         .arg(page ? page->Text().size() : 0));
            }
        }
        _saves = int(requests.size());
    }

    bool HasWayOn() { return !ReachableControls(1).empty() || ReachablePage(); }

    bool CheckWayOn() {
        constexpr double LOOK_EVERY = 0.25;
        for (double waited = 0; !HasWayOn(); waited += LOOK_EVERY) {
            if (waited >= NO_WAY_ON_SECONDS) {
                Fail(QString("no way on: nothing took a click for %1 s").arg(NO_WAY_ON_SECONDS));
                return false;
            }
            Step(LOOK_EVERY);
        }
        // Not HasFailure(): after a finding with KEEP_GOING that stays true, and every action would start again.
        return FailedParts() == _knownFailedParts;
    }

    void Fail(const QString& what) {
        ++_findings;
        Shot("random-use-" + QString::number(_seed) + "-" + QString::number(_findings));
        ADD_FAILURE() << "Random use found " << what.toStdString() << " as " << EnumName(GetParam()).toStdString()
                      << " with seed " << _settings.Seed << " after " << _log.size() << " actions, at "
                      << Where().toStdString() << ".\nOn the screen: " << VisibleTexts().join(" | ").toStdString()
                      << "\nThe last actions:\n"
                      << _log.last(std::min(_log.size(), qsizetype(LOGGED_ACTIONS))).join('\n').toStdString();
        _knownFailedParts = FailedParts();
    }

    RandomRunSettings _settings;
    QString _previousFolder;
    quint64 _seed = 0;
    std::mt19937_64 _random;
    QStringList _log;
    QStringList _opened;
    QMap<QString, int> _clicked;
    QMap<QString, int> _kindCounts;
    std::set<QString> _reached;
    std::set<QString> _probed;
    QString _top;
    int _topFor = 0;
    QString _lastState;
    int _unchangedActions = 0;
    Ref<FakeWebView> _page;
    int _pages = 0;
    int _saves = 0;
    int _editedRows = 0;
    int _consoleOpened = 0;
    int _findings = 0;
    int _knownFailedParts = 0;
};

} // namespace

TEST_P(RandomUse, NeverCrashesFailsTrapsOrChangesAnUntouchedRow) {
    StartAs(GetParam());
    Use();
}

using RandomUseOfTheConsole = RandomUse;

/// The console runs what is typed into it: a random user who opened it closes it before anything else.
TEST_P(RandomUseOfTheConsole, ClosesTheConsoleThatAClickOpened) {
    StartAs(GetParam());
    Tap("OpenConsoleButton");
    ASSERT_TRUE(Find("ConsoleWindow"));
    Use(1);
    EXPECT_FALSE(Find("ConsoleWindow"));
    EXPECT_EQ(ConsoleClosings(), 1);
}

INSTANTIATE_TEST_SUITE_P(, RandomUseOfTheConsole, testing::Values(UserRole::EDITOR),
                         [](const testing::TestParamInfo<UserRole>& info) {
                             return EnumName(info.param).toStdString();
                         });

INSTANTIATE_TEST_SUITE_P(EachRole, RandomUse,
                         testing::Values(UserRole::ADMIN, UserRole::CM, UserRole::EDITOR, UserRole::REVIEWER,
                                         UserRole::LIMITED_EDITOR),
                         [](const testing::TestParamInfo<UserRole>& info) {
                             return EnumName(info.param).toStdString();
                         });

} // namespace Taleon::Editor
