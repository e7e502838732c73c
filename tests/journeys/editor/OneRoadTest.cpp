#include "core/l10n/BookLanguage.h"
#include "core/scene/SceneObjectExtensions.h"
#include "core/settings/SettingsData.h"
#include "editor/app/EditorApplication.h"
#include "editor/app/login/LoginDialog.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/ExportedAlert.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/base/users/User.h"
#include "editor/books/chapters/ui/ChapterDialogs.h"
#include "editor/books/chapters/ui/ChapterPanel.h"
#include "editor/books/chapters/ui/ChaptersPanel.h"
#include "editor/books/characters/CharacterDialogs.h"
#include "editor/books/characters/CharactersPanel.h"
#include "editor/books/ui/BookDetailScreen.h"
#include "editor/books/ui/BookPanel.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/chapter/FakeWebView.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/EditorRightPanel.h"
#include "editor/chapter/ui/EditorTopPanel.h"
#include "editor/chapter/ui/SaveScriptDialog.h"
#include "editor/chapter/ui/left/EditorLeftPanel.h"
#include "editor/chapter/ui/left/TestVariablesPanel.h"
#include "editor/library/model/Book.h"
#include "editor/library/model/Chapter.h"
#include "editor/library/ui/EditBookDialog.h"
#include "editor/panels/ui/content/ContentItemPanel.h"
#include "editor/panels/ui/content/SelectBackgroundDialog.h"
#include "editor/panels/ui/content/SelectBackgroundElements.h"
#include "editor/panels/ui/content/SelectContentDialog.h"
#include "editor/panels/ui/content/SelectMusicDialog.h"
#include "editor/panels/ui/instructions/AudioInstructionPanels.h"
#include "editor/panels/ui/instructions/BackgroundInstructionPanel.h"
#include "editor/panels/ui/instructions/ClothesAndAppearancesPanels.h"
#include "editor/panels/ui/instructions/ItemInstructionPanels.h"
#include "editor/panels/ui/instructions/TextOptionInstructionPanel.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/translation/ui/XliffDialogs.h"
#include "engine/characters/model/Character.h"
#include "game/story/dialogs/CongratulationDialog.h"
#include "game/story/reading/ReadingService.h"
#include "game/story/screen/StoryScreen.h"
#include "game/support/StoryTest.h"
#include "platform/device/Application.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Scene.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace Taleon {
namespace {

using Editor::UserRole;

constexpr auto PYTHON = "/usr/bin/python3";
constexpr auto BOOK_TITLE = "The Cottage";
constexpr auto GERMAN_TITLE = "Das Haus";
constexpr auto FOLDER = "Cottage_DE";
constexpr int PRICE = 5;

/// Fills every target of an XLIFF file with the German text of its source, with translate-toolkit's own reader and
/// writer: in, out, and a JSON object from each English text to its German one.
constexpr auto FILL_TARGETS = R"(import json, sys
from translate.storage import xliff
store = xliff.xlifffile.parsefile(sys.argv[1])
german = json.load(open(sys.argv[3], encoding="utf-8"))
missing = []
for unit in store.getunits():
    if unit.isheader():
        continue
    if unit.source not in german:
        missing.append(unit.source)
        continue
    unit.target = german[unit.source]
store.savefile(sys.argv[2])
if missing:
    sys.exit("no German text for: " + " | ".join(missing))
)";

/// The German of every text that the chapter shows.
const std::vector<std::pair<QString, QString>> GERMAN = {
    {"The rain has followed you all the way to the cottage.", "Der Regen ist dir bis zum Haus gefolgt."},
    {"At last, a roof.", "Endlich ein Dach."},
    {"You made it! Come in, come in.", "Du hast es geschafft! Komm herein."},
    {"The kettle is on.", "Der Kessel steht auf dem Feuer."},
    {"Another stray from the storm?", "Noch ein Verirrter aus dem Sturm?"},
    {"Only for one night.", "Nur für eine Nacht."},
    {"Lucky you, the last dry bed is yours.", "Glück gehabt, das letzte trockene Bett gehört dir."},
    {"The floor is all we have left.", "Uns bleibt nur der Boden."},
    {"Don't mind him.", "Achte nicht auf ihn."},
    {"What do you give Mira?", "Was schenkst du Mira?"},
    {"A kind word", "Ein freundliches Wort"},
    {"That is plenty.", "Das ist genug."},
    {"The silver brooch", "Die silberne Brosche"},
    {"For me? It is beautiful!", "Für mich? Sie ist wunderschön!"},
    {"Later, by the fire, Mira smiles at you.", "Später, am Feuer, lächelt Mira dich an."},
    {"What do you ask Mira?", "Was fragst du Mira?"},
    {"Can I stay longer?", "Darf ich länger bleiben?"},
    {"As long as you like.", "So lange du willst."},
    {"Where does the road go?", "Wohin führt die Straße?"},
    {"North, to the sea.", "Nach Norden, zum Meer."},
    {"For you", "Für dich"},
    {"The key to the back door", "Der Schlüssel zur Hintertür"},
    {"Take it", "Nimm ihn"},
    {"Keep it safe.", "Pass gut darauf auf."},
    {"Thank you.", "Danke."},
    {"The fire burns low.", "Das Feuer brennt nieder."},
    {"Goodnight, stranger.", "Gute Nacht, Fremder."},
    {"Sleep well.", "Schlaf gut."},
    {"You fall asleep to the sound of the rain.", "Du schläfst beim Rauschen des Regens ein."},
    {"In the morning the storm has gone.", "Am Morgen ist der Sturm vorbei."},
    {"The road home is dry.", "Der Heimweg ist trocken."},
};

/// An author writes a book in the editor, an administrator publishes it, a translator makes its German book, and a
/// reader plays both to the chapter's end: one stand-in, the editor and then the game in this one program.
class OneRoad : public StoryTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(_workDir.isValid());
        _previousDir = QDir::currentPath();
        QDir::setCurrent(_workDir.path());
        _gameOptions = Application::Options();
    }
    void TearDown() override {
        QDir::setCurrent(_previousDir);
        StoryTest::TearDown();
    }

    // The editor.

    /// Starts the editor, or logs out of it, and logs in as the role through the login dialog.
    void SignIn(UserRole role) {
        if (!_inEditor) {
            if (AppContext::Container()) {
                Quit();
            }
            LaunchOptions& options = Application::Options();
            options.Platform = RuntimePlatform::DESKTOP;
            options.WindowSize = ChosenWindowSize({1600, 900});
            Screen::Resize(options.WindowSize.width(), options.WindowSize.height());
            Editor::EditorApplication::Launch();
            _inEditor = true;
        } else {
            BookList();
            Tap("DropButton");
            Tap("LogoutButton");
        }
        WaitForDialog<Editor::LoginDialog>();
        const QString login = EnumName(role).toLower();
        Tap("LoginInput");
        Type(login);
        Tap("PassInput");
        Type(login);
        Tap("LoginButton");
        WaitForScreen<Editor::BookScreen>();
        WaitFor("pfTopPanel");
        Step(SETTLE);
    }

    /// From the book list, or any screen with the top panel's way back to it.
    Ref<Editor::BookScreen> BookList() {
        if (!IsScreen<Editor::BookScreen>()) {
            while (!IsScreen<Editor::BookScreen>()) {
                Tap("BackButton");
                Step(SETTLE);
                if (HasDialog<Editor::ConfirmWithCancel>()) {
                    Tap("NoButton");
                }
                StepUntil([] { return IsScreen<Editor::BookScreen>() || IsScreen<Editor::BookDetailScreen>(); }, 10);
            }
        }
        const Ref<Editor::BookScreen> books = WaitForScreen<Editor::BookScreen>();
        WaitFor("the tiles", [&] { return books->BookPanels().size() >= 3; });
        Step(SETTLE);
        return books;
    }

    void OpenBook(int bookId) {
        const Ref<Editor::BookScreen> books = BookList();
        Ref<Editor::BookPanel> tile;
        WaitFor("the book's tile", [&] {
            for (const Ref<Editor::BookPanel>& panel : books->BookPanels()) {
                if (panel->GetBook()->Id == bookId) {
                    tile = panel;
                }
            }
            return bool(tile);
        });
        Tap(tile->Owner());
        WaitForScreen<Editor::BookDetailScreen>();
        WaitFor("ChaptersTab");
        Step(SETTLE);
    }

    Ref<Editor::ChaptersPanel> Chapters() {
        WaitFor("the chapters",
                [] { return bool(Find("ChaptersContent")->GetComponentInChildren<Editor::ChaptersPanel>()); });
        return Find("ChaptersContent")->GetComponentInChildren<Editor::ChaptersPanel>();
    }

    Ref<Editor::CharactersPanel> OpenCast() {
        Tap("CharactersTab");
        WaitFor("the cast",
                [] { return bool(Find("PersonContent")->GetComponentInChildren<Editor::CharactersPanel>()); });
        Step(SETTLE);
        return Find("PersonContent")->GetComponentInChildren<Editor::CharactersPanel>();
    }

    void Fill(const QString& field, const QString& text) {
        Tap(field);
        Type(text);
    }

    void Confirm() {
        WaitForDialog<Editor::Confirm>();
        Tap("YesButton");
        WaitUntilClosed<Editor::Confirm>();
    }

    void CloseAlert(const QString& expected = {}) {
        WaitForDialog<Editor::Alert>();
        if (!expected.isEmpty()) {
            EXPECT_TRUE(Shows(expected)) << VisibleTexts().join(" | ").toStdString();
        }
        Tap("OkButton");
        WaitUntilClosed<Editor::Alert>();
    }

    /// Opens the editor of the book's first chapter from its row.
    Ref<Editor::ChapterEditorScreen> OpenChapterEditor() {
        const Ref<Editor::ChaptersPanel> chapters = Chapters();
        WaitFor("the row", [&] { return !chapters->ChapterPanels().empty(); });
        Step(SETTLE);
        Tap(chapters->ChapterPanels().front()->Owner()->FindDescendant("EditorButton"));
        const Ref<Editor::ChapterEditorScreen> screen = WaitForScreen<Editor::ChapterEditorScreen>();
        WaitFor("the code page", [screen] {
            return screen->CodePanel() && !screen->CodePanel()->Initializing() && screen->RightPanel() && screen->Top();
        });
        Step(SETTLE);
        Page()->KeepText();
        return screen;
    }

    static Ref<Editor::FakeWebView> Page() { return Editor::FakeWebView::Last(); }

    /// Puts the caret on the row, and waits for the panel of that kind.
    template <class Panel>
    Ref<Panel> PanelOfRow(const Ref<Editor::ChapterEditorScreen>& screen, int row) {
        Page()->PutCaret(row);
        WaitFor("the panel", [screen] { return bool(screen->RightPanel()->InstructionPanel().As<Panel>()); });
        Step(SETTLE);
        return screen->RightPanel()->InstructionPanel().As<Panel>();
    }

    /// A line typed below the caret, with no panel to write it.
    void TypeLine(const QString& line) {
        Page()->TypeLine(line);
        Step();
    }

    template <class T>
    static Ref<T> Control(const Ref<Component>& panel, const QString& name) {
        return panel->Owner()->FindDescendant(name)->GetComponent<T>();
    }

    /// Picks the option of this key in the drop-down's list, as a click in the open list would.
    static void Choose(const Ref<Component>& panel, const QString& name, const QString& key) {
        const Ref<SceneObject> list = panel->Owner()->FindDescendant(name);
        const int index = list->GetComponent<Dropdown>()->GetOptionIndex(key);
        ASSERT_GE(index, 0) << name.toStdString() << ": " << key.toStdString();
        list->View().Write("expanded", true);
        list->GetComponent<DropdownField>()->SetValue(index);
        list->View().Write("expanded", false);
    }

    /// Picks the tile of this id in the open content picker.
    void PickContent(const QString& id) {
        const Ref<Editor::SelectContentDialog> picker = WaitForDialog<Editor::SelectContentDialog>();
        WaitFor("the tiles", [&] { return !picker->Panels().empty(); });
        Step(SETTLE);
        const auto tile = std::ranges::find_if(picker->Panels(), [&](const Ref<Editor::ContentItemPanel>& row) {
            return row->Content() && row->Content()->Id == id;
        });
        ASSERT_NE(tile, picker->Panels().end()) << id.toStdString();
        WaitFor("the tile's preview", [&] { return (*tile)->Owner()->ChildCount() > 0; });
        Step(SETTLE);
        // A tile is as large as the preview that it shows, so that several fit in the window.
        EXPECT_LT((*tile)->Owner()->WorldRect().Height, Screen::Size().Y / 3) << id.toStdString();
        Tap((*tile)->Owner());
        WaitUntilClosed<Editor::SelectContentDialog>();
    }

    /// An administrator's save with the publish switch on, from the chapter editor's toolbar. The chapter is new, and a
    /// draft until the book's screen publishes it: the alert says so.
    void SaveAndPublishScript(const Ref<Editor::ChapterEditorScreen>& screen, const QString& description) {
        Tap("Save");
        const Ref<Editor::SaveScriptDialog> save = WaitForDialog<Editor::SaveScriptDialog>();
        save->DescriptionInput()->SetText(description);
        save->PublishToggle()->SetIsOn(true);
        Tap("SaveButton");
        Confirm();
        CloseAlert(Translate("#publishOKChapterDraft", {{"description", Translate("#eChapterDescription")},
                                                        {"publish", Translate("#openAccess")}}));
        WaitFor("the keys back", [] { return Page()->Listening; });
        EXPECT_FALSE(screen->ScriptManager()->Modified());
    }

    /// From the book's screen: its first chapter, the book itself and its cast, as the administrator releases them.
    void PublishBook() {
        const Ref<Editor::ChapterPanel> chapter = Chapters()->ChapterPanels().front();
        Tap(FindAll("DescriptionButton").front());
        WaitForDialog<Editor::ChapterDescriptionDialog>();
        Tap("PublishButton");
        Confirm();
        WaitUntilClosed<Editor::ChapterDescriptionDialog>();
        WaitFor("the chapter published", [&] { return chapter->GetChapter()->Status == 1; });

        Tap("DescriptionTab");
        WaitFor("PublishButton");
        Step(SETTLE);
        const int published = Server().Count("editor-api/books/publish");
        Tap("PublishButton");
        Confirm();
        WaitFor("the book published", [&] { return Server().Count("editor-api/books/publish") == published + 1; });

        Tap("CharactersTab");
        WaitFor("pfBlueButton");
        Step(SETTLE);
        Tap("pfBlueButton");
        Confirm();
        CloseAlert(Translate("#updateCharacterSuccess"));
    }

    /// From the book list's tile: gives the new book's id.
    int CreateBook(const QString& title, const QString& summary, BookLanguage language) {
        const Ref<Editor::BookScreen> books = BookList();
        const size_t tiles = books->BookPanels().size();
        Tap("pfCreateBookPanel");
        WaitForDialog<Editor::EditBookDialog>();
        Fill("TitleInput", title);
        Fill("DescriptionInput", summary);
        Fill("CoverPrefixInput", "Lighthouse");
        Find("LanguageDropdown")->GetComponent<Dropdown>()->SetValueIndex(int(language));
        Tap("SaveButton");
        WaitUntilClosed<Editor::EditBookDialog>();
        WaitFor("the new tile", [&] { return books->BookPanels().size() == tiles + 1; });
        Step(SETTLE);
        return books->BookPanels().back()->GetBook()->Id;
    }

    /// On the book's screen: its first chapter.
    void CreateChapter(const QString& title) {
        Tap("pfBlueButton");
        WaitForDialog<Editor::DescriptionDialog>();
        Fill("TitleInput", title);
        Fill("DescriptionInput", "Two strangers and one dry bed.");
        Tap("SaveButton");
        WaitUntilClosed<Editor::DescriptionDialog>();
        WaitFor("the chapter's row", [this] { return Chapters()->ChapterPanels().size() == 1; });
    }

    /// On the book's screen: the hero Ada, Mira and Tom, each with the presets that a new character gets.
    void CreateCast() {
        const Ref<Editor::CharactersPanel> cast = OpenCast();
        const auto create = [&](const QString& scriptName, const QString& name, bool hero) {
            const size_t before = cast->Panels().size();
            Tap("pfCreateNewPersonagePanel");
            WaitForDialog<Editor::CreateCharacterDialog>();
            if (hero) {
                Tap("HeroCheckbox");
            } else {
                Fill("ScriptName", scriptName);
            }
            Fill("BookName", name);
            Tap("SaveButton");
            WaitUntilClosed<Editor::CreateCharacterDialog>();
            WaitFor("the card", [&] { return cast->Panels().size() == before + 1; });
        };
        create("hero", "Ada", true);
        create("mira", "Mira", false);
        create("tom", "Tom", false);
        Tap("ChaptersTab");
        Step(SETTLE);
    }

    // The author's chapter, written with the toolbar and the panels.

    /// One of the toolbar's answer kinds: "Choice" (a choice and its end) or "AnswerText" (an answer).
    void InsertAnswer(const QString& kind) {
        Tap("DropdownOptions");
        Tap(kind);
        Step();
    }

    /// An answer below the caret, titled and set by its panel.
    void AddAnswer(const Ref<Editor::ChapterEditorScreen>& screen, const QString& title,
                   const std::function<void(const Ref<Editor::TextOptionInstructionPanel>&)>& set) {
        InsertAnswer("AnswerText");
        const auto panel = PanelOfRow<Editor::TextOptionInstructionPanel>(screen, Page()->CaretRow());
        WaitFor("the cast", [panel] { return panel->Filled(); });
        Control<TextInput>(panel, "TitleInput")->SetText(title);
        set(panel);
        Step();
    }

    void WriteChapter(const Ref<Editor::ChapterEditorScreen>& screen);

    // The game.

    /// Quits the editor, and starts the game for a reader in this language as far as the home screen.
    void StartGame(const QString& lang) {
        if (AppContext::Container()) {
            Quit();
        }
        _inEditor = false;
        Application::Options() = _gameOptions;
        Screen::Resize(_gameOptions.WindowSize.width(), _gameOptions.WindowSize.height());
        SettingsData::SetLang(lang);
        StartAtHome();
    }

    /// Reads the book's first chapter: gives both of Mira's choices the answer with that position.
    QStringList PlayToTheEnd(int bookId, int gift, int question) {
        Get<ReadingService>()->RequestReadBook(bookId, nullptr, ChapterReadState::DEFAULT);
        WaitFor("the chapter to open", [this] {
            for (const Ref<SceneObject>& close : FindAll("CloseStandInAd")) {
                if (IsReachable(close)) {
                    TapAt(close->WorldRect().Center());
                }
            }
            return IsScreen<StoryScreen>();
        });
        WaitForPrompt();
        QStringList lines{LineText()};
        int choices = 0;
        for (int prompts = 0; prompts < 200; ++prompts) {
            const Prompt prompt = CurrentPrompt();
            if (prompt == Prompt::END) {
                WaitForDialog<CongratulationDialog>();
                return lines;
            }
            if (prompt == Prompt::ANSWER) {
                Step(0.6);
                Shot(choices == 0 ? "road-gift" : "road-question");
                Pick(choices++ == 0 ? gift : question);
            } else if (prompt == Prompt::ITEM) {
                Step(1);
                _itemText = TextOf("pfItemChoicePanel/DescriptionText");
                Shot("road-item");
                ReadOn();
            } else {
                ReadOn();
            }
            lines << LineText();
        }
        ADD_FAILURE() << "the chapter does not end: " << lines.join(" | ").toStdString();
        return lines;
    }

    static constexpr double SETTLE = 0.4;

    QTemporaryDir _workDir;
    QString _previousDir;
    LaunchOptions _gameOptions;
    bool _inEditor = false;
    int _bookId = 0;
    int _germanId = 0;
    std::map<QString, QString> _presets;
    QString _itemText;
};

void OneRoad::WriteChapter(const Ref<Editor::ChapterEditorScreen>& screen) {
    // A background from the picker, with its letter hidden by the element dialog.
    Tap("Background");
    const Ref<Editor::SelectBackgroundDialog> backgrounds = WaitForDialog<Editor::SelectBackgroundDialog>();
    WaitFor("the tiles", [&] { return !backgrounds->ShownTiles().empty(); });
    Fill("SearchInput", "bCottage");
    Step(SETTLE);
    ASSERT_FALSE(backgrounds->ShownTiles().empty());
    Tap(backgrounds->ShownTiles().front()->Owner());
    WaitUntilClosed<Editor::SelectBackgroundDialog>();
    const auto background = PanelOfRow<Editor::BackgroundInstructionPanel>(screen, Page()->CaretRow());
    WaitFor("the preview", [&] { return background->PreviewReady(); });
    Tap("ElementsButton");
    const Ref<Editor::SelectBackgroundElements> elements = WaitForDialog<Editor::SelectBackgroundElements>();
    WaitFor("the element rows", [&] { return elements->Ready(); });
    for (const Ref<Editor::BackElement>& row : elements->Rows()) {
        if (row->Name() == "letter") {
            row->OnRightClick();
        }
    }
    Tap("SaveButton");
    WaitUntilClosed<Editor::SelectBackgroundElements>();
    Step();

    // Music from its picker.
    Tap("Music");
    const Ref<Editor::SelectMusicDialog> music = WaitForDialog<Editor::SelectMusicDialog>();
    WaitFor("the rows", [&] { return !music->Panels().empty(); });
    const auto keeper =
        std::ranges::find_if(music->Panels(), [](const auto& row) { return row->Content().Id == "mKeeper"; });
    ASSERT_NE(keeper, music->Panels().end());
    Tap((*keeper)->Owner()->FindDescendant("SelectButton"));
    WaitUntilClosed<Editor::SelectMusicDialog>();
    Step();

    TypeLine("@author The rain has followed you all the way to the cottage.");
    TypeLine("@hero =) At last, a roof.");

    // Two actors, each dressed by the clothes panel in a preset of their own.
    const auto dress = [&](const QString& actor) {
        TypeLine("*clothes");
        const auto clothes = PanelOfRow<Editor::ClothesAndAppearancesPanel>(screen, Page()->CaretRow());
        WaitFor("the cast", [&] { return clothes->Filled(); });
        Choose(clothes, "HeroDropdown", actor);
        WaitFor("the actor", [&] { return clothes->CurrentCharacter() && clothes->CurrentCharacter()->Name == actor; });
        const QString preset = clothes->CurrentCharacter()->Clothes.front()->Name;
        Tap("ChangeButton");
        PickContent(preset);
        Step();
        _presets[actor] = preset;
    };
    dress("mira");
    TypeLine("@mira =) You made it! Come in, come in.");
    TypeLine("The kettle is on.");
    dress("tom");
    TypeLine("@tom =| Another stray from the storm?");
    TypeLine("@hero Only for one night.");
    TypeLine(R"(*if checkRelation(tom, ">=", 2) == true)");
    TypeLine("    @tom =) Lucky you, the last dry bed is yours.");
    TypeLine("*else");
    TypeLine("    @tom The floor is all we have left.");
    TypeLine("*end");
    TypeLine("@mira Don't mind him.");

    // A choice from the toolbar; its answers from the toolbar too, written by the answer panel: a free one and a paid
    // one, which raises the relation.
    const int choice = Page()->CaretRow() + 1;
    InsertAnswer("Choice");
    Page()->PutCaret(choice);
    Page()->RetypeRow("*choice What do you give Mira?");
    AddAnswer(screen, "A kind word", [](const Ref<Editor::TextOptionInstructionPanel>&) {});
    TypeLine("    @mira =) That is plenty.");
    AddAnswer(screen, "The silver brooch", [](const Ref<Editor::TextOptionInstructionPanel>& panel) {
        Choose(panel, "ChoiceTypeDropdown", "payable");
        Control<NumericInput>(panel, "PriceInput")->SetValue(PRICE);
        Control<TextInput>(panel, "ProductInput")->SetText("cottage_brooch");
    });
    TypeLine("    *relationUp mira 3");
    TypeLine("    @mira =0 For me? It is beautiful!");
    Page()->PutCaret(Page()->CaretRow() + 1);
    TypeLine("@author Later, by the fire, Mira smiles at you.");

    // An answer that only a relation opens.
    const int question = Page()->CaretRow() + 1;
    InsertAnswer("Choice");
    Page()->PutCaret(question);
    Page()->RetypeRow("*choice What do you ask Mira?");
    AddAnswer(screen, "Can I stay longer?", [](const Ref<Editor::TextOptionInstructionPanel>& panel) {
        Choose(panel, "ChoiceTypeDropdown", "relation");
        Choose(panel, "RelationDropdown", "mira");
        Choose(panel, "RelationLogicDropdown", "more_or_equals");
        Control<NumericInput>(panel, "RelationValueInput")->SetValue(3);
    });
    TypeLine("    @mira =) As long as you like.");
    TypeLine("    *set $stays = true");
    AddAnswer(screen, "Where does the road go?", [](const Ref<Editor::TextOptionInstructionPanel>&) {});
    TypeLine("    @mira North, to the sea.");
    Page()->PutCaret(Page()->CaretRow() + 1);

    // An item from the toolbar's picker, its texts from its panel.
    Tap("Item");
    PickContent("iKey");
    const auto item = PanelOfRow<Editor::ItemInstructionPanel>(screen, Page()->CaretRow());
    Control<TextInput>(item, "TitleInput")->SetText("For you");
    Control<TextInput>(item, "NameInput")->SetText("The key to the back door");
    Control<TextInput>(item, "ButtonInput")->SetText("Take it");
    Step();

    for (const char* line :
         {"@mira Keep it safe.", "@hero =) Thank you.", "@author The fire burns low.", "@tom Goodnight, stranger.",
          "@mira Sleep well.", "@author You fall asleep to the sound of the rain.",
          "@author In the morning the storm has gone.", "@hero The road home is dry."}) {
        TypeLine(line);
    }
}

TEST_F(OneRoad, AnAuthorsBookAndItsGermanTranslationArePlayedToTheEnd) {
    if (!QFile::exists(PYTHON) || QProcess::execute(PYTHON, {"-c", "import translate.storage.xliff"}) != 0) {
        GTEST_SKIP() << "translate-toolkit (Debian package translate-toolkit) is not installed";
    }

    // The author: a book, a chapter and its cast.
    SignIn(UserRole::REVIEWER);
    _bookId = CreateBook(BOOK_TITLE, "A storm, a cottage and two strangers.", BookLanguage::ENGLISH);
    OpenBook(_bookId);
    CreateChapter("The Storm");
    CreateCast();

    const Ref<Editor::ChapterEditorScreen> screen = OpenChapterEditor();
    WriteChapter(screen);
    if (HasFatalFailure()) {
        return;
    }
    Shot("road-written");
    const QString script = Page()->Text();
    EXPECT_EQ(script.count('\n') + 1, 40) << script.toStdString();
    for (const char* row : {"*background bCottage hidden=\"letter\"", "*music mKeeper",
                            "*option The silver brooch | price=5 product=\"cottage_brooch\"",
                            "*option Can I stay longer? | relation=(checkRelation(mira, \">=\", 3))",
                            "*item iKey title=\"For you\" name=\"The key to the back door\" button=\"Take it\""}) {
        EXPECT_TRUE(script.contains(row)) << row << "\n" << script.toStdString();
    }
    EXPECT_EQ(screen->ScriptManager()->Text(), script);

    Tap("BugCheck");
    CloseAlert(Translate("#validateOk"));

    // The play-test from line 10, with the chapter's test value of Tom's relation: the relation's branch is taken.
    Tap("TestVariables");
    const Ref<Editor::TestVariablesPanel> values = screen->LeftPanel()->TestVariablesPanel();
    WaitFor("the test values", [values] { return values->Owner()->IsActiveSelf() && !values->CreatingItems(); });
    Step(SETTLE);
    const Ref<Dropdown> relations = values->Owner()->FindDescendant("RelationsDropdown")->GetComponent<Dropdown>();
    relations->SetValue("tom");
    Tap(values->Owner()->FindDescendant("RelationsAddButton"));
    Step(SETTLE);
    for (const Ref<SceneObject>& row : SceneObjectExtension::GetDescendants(values->Owner())) {
        if (row->Name() == "ValueText") {
            Tap(row);
            Type("2");
        }
    }
    Tap("SaveTestVariables");
    WaitForText(Translate("#testVariablesSaved"));
    EXPECT_EQ(Server().Count("editor-api/testVariables/save"), 1);
    Tap("OkButton");
    WaitUntilClosed<Editor::Alert>();
    Page()->PutCaret(9);
    Page()->Calls.clear();
    Tap("PlayLine");
    WaitFor("the player", [screen] { return bool(screen->RightPanel()->PlayerView()); }, 60);
    WaitFor("the first line", [] { return !Page()->CallsOf("showLineMarker").empty(); });
    Step(1);
    Shot("road-play-test");
    for (int tap = 0; tap < 3; ++tap) {
        Tap("Stage");
        Step(1);
    }
    std::vector<int> marked;
    for (const Editor::FakeWebView::Call& call : Page()->CallsOf("showLineMarker")) {
        marked.push_back(call.Args.at(0).get<int>());
    }
    EXPECT_EQ(marked.front(), 10);
    EXPECT_NE(std::ranges::find(marked, 12), marked.end()) << "Lucky you";
    EXPECT_EQ(std::ranges::find(marked, 14), marked.end()) << "The floor";
    Tap("Play");
    Step(SETTLE);

    Tap("Save");
    const Ref<Editor::SaveScriptDialog> save = WaitForDialog<Editor::SaveScriptDialog>();
    save->DescriptionInput()->SetText("The whole chapter");
    Tap("SaveButton");
    WaitFor("the save", [screen] { return !screen->ScriptManager()->Modified(); });
    EXPECT_EQ(Server().Count("editor-api/scripts/save"), 1);

    // The administrator publishes the chapter's script, the chapter and the book, and releases the cast.
    SignIn(UserRole::ADMIN);
    OpenBook(_bookId);
    SaveAndPublishScript(OpenChapterEditor(), "Published");
    Tap("BackButton");
    WaitForScreen<Editor::BookDetailScreen>();
    WaitFor("the chapter's row", [this] { return !Chapters()->ChapterPanels().empty(); });
    Step(SETTLE);
    PublishBook();

    // The translator exports the chapter as XLIFF into the translation's folder, fills every target with
    // translate-toolkit, names the cast in the glossary, and assembles the German book from the folder.
    const QString folder = QDir(Editor::ExportFiles::TranslatedBooksPath()).filePath(FOLDER);
    ASSERT_TRUE(QDir().mkpath(folder));
    OpenBook(_bookId);
    OpenChapterEditor();
    Tap("Xliff");
    const Ref<Editor::XliffDialog> xliff = WaitForDialog<Editor::XliffDialog>();
    xliff->Owner()->FindDescendant("SourceLanguageDropdown")->GetComponent<Dropdown>()->SetValueIndex(1);
    xliff->Owner()->FindDescendant("TargetLanguageDropdown")->GetComponent<Dropdown>()->SetValueIndex(4);
    Fill("FileNameInput", "Cottage_01");
    Tap("ConvertButton");
    WaitForDialog<Editor::ExportedAlert>();
    EXPECT_TRUE(Shows(Translate("#xliffCompleted"))) << VisibleTexts().join(" | ").toStdString();
    Tap("OkButton");
    WaitUntilClosed<Editor::ExportedAlert>();
    WaitUntilClosed<Editor::XliffDialog>();
    // The files are written into the book's export folder, from which the translator takes them.
    const QDir exports(Editor::ExportFiles::BookFolder(_bookId));
    for (const char* file : {"Cottage_01.xliff", "Cottage_01Skeleton.xml"}) {
        ASSERT_TRUE(QFile::copy(exports.filePath(file), QDir(folder).filePath(file))) << file;
    }

    QTemporaryDir tools;
    const auto write = [](const QString& path, const QString& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(text.toUtf8());
    };
    write(tools.filePath("fill.py"), FILL_TARGETS);
    StandIn::Json german = StandIn::Json::object();
    for (const auto& [english, translated] : GERMAN) {
        german[english.toStdString()] = translated.toStdString();
    }
    write(tools.filePath("german.json"), QString::fromStdString(german.dump()));
    QProcess fill;
    fill.start(PYTHON, {tools.filePath("fill.py"), folder + "/Cottage_01.xliff", folder + "/Cottage_01.de.xliff",
                        tools.filePath("german.json")});
    ASSERT_TRUE(fill.waitForFinished(30000));
    ASSERT_EQ(fill.exitCode(), 0) << fill.readAllStandardError().toStdString();

    // The German book: made like the English one, with the same cast, and its chapter imported from the file.
    Tap("BackButton");
    WaitForScreen<Editor::BookDetailScreen>();
    _germanId = CreateBook(GERMAN_TITLE, "Ein Sturm, ein Haus und zwei Fremde.", BookLanguage::GERMAN);
    OpenBook(_germanId);
    CreateChapter("Der Sturm");
    CreateCast();
    const Ref<Editor::ChapterEditorScreen> germanEditor = OpenChapterEditor();
    Tap("Import");
    WaitForDialog<Editor::ImportDialog>();
    // A name with its folder is looked for where the translation work lies, in the editor's data folder.
    Fill("SkeletonPathInput", QString(FOLDER) + "/Cottage_01Skeleton");
    Fill("XliffPathInput", QString(FOLDER) + "/Cottage_01.de");
    Tap("ImportButton");
    // The files are the English chapter's, which the German book does not know as its original: they go in only
    // once the author, asked by that chapter's name, says so.
    WaitForDialog<Editor::ConfirmKeeping>();
    Step(SETTLE);
    EXPECT_TRUE(Shows("Cottage_01Skeleton.xml was exported from chapter 1.1"))
        << VisibleTexts().join(" | ").toStdString();
    Tap("YesButton");
    WaitUntilClosed<Editor::ConfirmKeeping>();
    // The new chapter is empty: the question says that the translation goes in at its first line.
    WaitForDialog<Editor::Confirm>();
    Step(SETTLE);
    EXPECT_TRUE(Shows(Translate("#importIntoEmpty", {{"row", "1"}}))) << VisibleTexts().join(" | ").toStdString();
    Tap("YesButton");
    WaitFor("the import", [] { return HasDialog<Editor::Alert>() || HasDialog<Editor::ImportWarningsDialog>(); });
    EXPECT_FALSE(HasDialog<Editor::ImportWarningsDialog>()) << VisibleTexts().join(" | ").toStdString();
    Tap("OkButton");
    WaitUntilClosed<Editor::ImportDialog>();
    Step(SETTLE);
    EXPECT_TRUE(Page()->Text().contains("Der Regen ist dir bis zum Haus gefolgt.")) << Page()->Text().toStdString();
    EXPECT_EQ(germanEditor->ScriptManager()->Text(), Page()->Text());
    SaveAndPublishScript(germanEditor, "Deutsch");
    Tap("BackButton");
    WaitForScreen<Editor::BookDetailScreen>();
    WaitFor("the chapter's row", [this] { return !Chapters()->ChapterPanels().empty(); });
    Step(SETTLE);
    PublishBook();

    // The game on the same stand-in: the English book with the paid answer and the answer that the relation opens.
    StartGame("en");
    const int diamonds = Server().Diamonds();
    const QStringList english = PlayToTheEnd(_bookId, 1, 0);
    Shot("road-english-end");
    for (const char* line : {"For me? It is beautiful!", "As long as you like.", "The floor is all we have left.",
                             "The road home is dry."}) {
        EXPECT_TRUE(english.join('\n').contains(line)) << line << "\n" << english.join('\n').toStdString();
    }
    EXPECT_EQ(Server().Diamonds(), diamonds - PRICE);
    EXPECT_EQ(_itemText, "The key to the back door");

    // And the German one, in German.
    StartGame("de");
    const QStringList deutsch = PlayToTheEnd(_germanId, 1, 0);
    Shot("road-german-end");
    for (const char* line : {"Für mich? Sie ist wunderschön!", "So lange du willst.", "Uns bleibt nur der Boden.",
                             "Der Heimweg ist trocken."}) {
        EXPECT_TRUE(deutsch.join('\n').contains(line)) << line << "\n" << deutsch.join('\n').toStdString();
    }
    EXPECT_EQ(Server().Diamonds(), diamonds - 2 * PRICE);
    EXPECT_EQ(_itemText, "Der Schlüssel zur Hintertür");
}

} // namespace
} // namespace Taleon
