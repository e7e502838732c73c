#include "editor/chapter/ui/ChapterEditorScreen.h"

#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "editor/app/dialogs/Alert.h"
#include "editor/app/ui/TopPanel.h"
#include "editor/books/service/BookService.h"
#include "editor/books/ui/BookDetailScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/EditorRightPanel.h"
#include "editor/script/service/EditorScriptManager.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/SceneObject.h"
#include "ui/area/ScreenScaler.h"

namespace Taleon::Editor {

namespace {

const auto LOG = LoggerFactory::GetLogger("ChapterEditorScreen");

} // namespace

void ChapterEditorScreen::Describe(Describer<ChapterEditorScreen>& d) {
    d.Inject(&ChapterEditorScreen::_screenManager, &ChapterEditorScreen::_bookService, &ChapterEditorScreen::_uiService,
             &ChapterEditorScreen::_translator, &ChapterEditorScreen::_dialogManager,
             &ChapterEditorScreen::_screenStructureManager, &ChapterEditorScreen::_scriptManager);
    d.Created(&ChapterEditorScreen::Init);
}

void ChapterEditorScreen::Init(Ref<Chapter> chapter, Settings settings) {
    _chapter = std::move(chapter);
    _container = _screenStructureManager->ScreenUiContainer();
    const Ref<ScreenScaler> scaler = _container->AddComponent<ScreenScaler>();
    scaler->SetIsChapterEditor(true);
    if (const Ref<CanvasScaler> canvas = _container->GetComponentInParent<CanvasScaler>()) {
        _scaleFactor = canvas->ScaleFactor();
    }
    _scriptManager->InitCurrentContext(_chapter->Id, std::move(settings));
}

void ChapterEditorScreen::Start() {
    StartAsync().Forget();
}

void ChapterEditorScreen::OnDestroy() {
    _topPanel = nullptr;
    _centerPanel = nullptr;
    _rightPanel = nullptr;
}

Task<> ChapterEditorScreen::StartAsync() {
    CreateTopPanel().Forget();
    co_await _scriptManager->Load();
    LoadPanels().Forget();
}

Task<> ChapterEditorScreen::CreateTopPanel() {
    _topPanel = co_await _uiService->CreateAsync<TopPanel>(
        UiModel::Create<TopPanel>(ChapterTitle(), Action<>(Bind(this, &ChapterEditorScreen::OnBackClick)), true)
            .Container(_container));
    UpdateTopTitle();
}

const Ref<EditorCodePanel>& ChapterEditorScreen::CodePanel() const {
    static const Ref<EditorCodePanel> NONE;
    return _centerPanel ? _centerPanel->CodePanel() : NONE;
}

Task<> ChapterEditorScreen::LoadPanels() {
    // Each panel goes on without the others when its creation fails.
    const auto guarded = [](Task<> creation, const char* name) -> Task<> {
        try {
            co_await creation;
        } catch (...) {
            LOG->Error(QString("panel load failed: ") + name, std::current_exception());
        }
    };
    co_await guarded(CreateCenterPanel(), EditorCenterPanel::EDITOR_MAIN);
    co_await guarded(CreateRightPanel(), EditorRightPanel::EDITOR_RIGHT);
    OnEnableRightPanel(_isRightPanelEnabled);
    if (_topPanel) {
        _topPanel->UpdateHierarchy();
    }
    UpdateTopTitle();
}

Task<> ChapterEditorScreen::CreateCenterPanel() {
    _centerPanel = co_await _uiService->CreateAsync<EditorCenterPanel>(
        UiModel::Create<EditorCenterPanel>(Ref<ChapterEditorScreen>(this), _chapter, _scaleFactor)
            .Container(_container));
    CodePanel()->onTextChange.Subscribe(this, &ChapterEditorScreen::OnTextChange);
    CodePanel()->onRowPositionChange.Subscribe(this, &ChapterEditorScreen::OnRowPositionChange);
}

Task<> ChapterEditorScreen::CreateRightPanel() {
    _rightPanel = co_await _uiService->CreateAsync<EditorRightPanel>(
        UiModel::Create<EditorRightPanel>(Ref<ChapterEditorScreen>(this), _chapter).Container(_container));
    _rightPanel->OnUpdateRightPanel.Subscribe(this, &ChapterEditorScreen::OnUpdateRightPanel);
}

QString ChapterEditorScreen::ChapterTitle() const {
    return QString("%1.%2 %3").arg(_chapter->Season).arg(_chapter->Serie).arg(_chapter->Title.value_or(QString()));
}

void ChapterEditorScreen::UpdateTopTitle() {
    if (!_topPanel) {
        return;
    }
    QString title = ChapterTitle() + ", v" + QString::number(_scriptManager->VersionIndex());
    if (_scriptManager->Modified()) {
        title += " [" + _translator->Message("#modified").toUpper() + "]";
    }
    if (_scriptManager->Readonly()) {
        title += " [" + _translator->Message("#readonly").toUpper() + "]";
    }
    _topPanel->SetTitleText(title);
}

void ChapterEditorScreen::InsertCommand(const QString& text) {
    if (CodePanel()) {
        CodePanel()->InsertAtCurrentRow(text);
    }
}

void ChapterEditorScreen::OnTextChange(const QString& text) {
    _scriptManager->UpdateText(text);
    UpdateTopTitle();
}

void ChapterEditorScreen::OnRowPositionChange(int position, const QString& row) {
    _currentLine = position + 1;
    if (!_rightPanel) {
        return;
    }
    if (!_isRightPanelEnabled) {
        _rightPanel->ClearInstructionPanel();
        return;
    }
    ShowRowPanel(position, row);
}

void ChapterEditorScreen::ShowRowPanel(int position, const QString& row) {
    // The write names its row: it lands only while the caret is still there.
    _rightPanel->ShowInstructionPanel(row, Bind(this, [this, position](const QString& line) {
                                          if (CodePanel()) {
                                              CodePanel()->ReplaceRow(position, line);
                                          }
                                      }));
}

void ChapterEditorScreen::OnUpdateRightPanel() {
    if (!CodePanel()) {
        return;
    }
    const int position = CodePanel()->CaretRow();
    CodePanel()
        ->GetCurrentRow()
        .Then([weak = WeakRef<ChapterEditorScreen>(this), position](const JsonValue& row) {
            const Ref<ChapterEditorScreen> screen = weak.Lock();
            if (screen && screen->_rightPanel && row.is_string()) {
                screen->ShowRowPanel(position, QString::fromStdString(row.get<std::string>()));
            }
        })
        .Done();
}

void ChapterEditorScreen::OnEnableRightPanel(bool isEnabled) {
    _isRightPanelEnabled = isEnabled;
    if (_rightPanel) {
        _rightPanel->Owner()->SetActive(isEnabled);
    }
    if (CodePanel()) {
        CodePanel()->FillBorder(!isEnabled);
    }
}

void ChapterEditorScreen::OnBackClick() {
    if (!_scriptManager->Modified()) {
        LoadPrevScreen().Forget();
        return;
    }
    if (CodePanel()) {
        CodePanel()->ListenInput(false);
    }
    _dialogManager.Require()->ShowModal<Confirm>(_translator->Message("#attention"),
                                                 _translator->Message("#saveLocalChanges"),
                                                 Action<>(Bind(this, &ChapterEditorScreen::OnConfirmBackClick)),
                                                 Action<>(Bind(this, &ChapterEditorScreen::OnDiscardBackClick)));
}

void ChapterEditorScreen::OnConfirmBackClick() {
    if (CodePanel()) {
        CodePanel()->ListenInput(true);
    }
}

void ChapterEditorScreen::OnDiscardBackClick() {
    if (CodePanel()) {
        CodePanel()->ListenInput(true);
    }
    _scriptManager->DeleteLocal();
    LoadPrevScreen().Forget();
}

Task<> ChapterEditorScreen::LoadPrevScreen() {
    const Ref<Book> book = co_await _bookService->Get(_chapter->BookId);
    _screenManager->LoadScreen<BookDetailScreen>(book);
}

} // namespace Taleon::Editor
