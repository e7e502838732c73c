#include "editor/app/EditorApplication.h"

#include "core/async/MainThreadDispatcher.h"
#include "core/ioc/AppContext.h"
#include "core/logging/LogInitializer.h"
#include "core/logging/LoggerFactory.h"
#include "editor/app/EditorContextBootstrap.h"
#include "editor/app/login/LoginDialog.h"
#include "editor/app/login/LoginScreen.h"
#include "editor/base/dialogs/DialogKeys.h"
#include "editor/base/dialogs/RequestFailure.h"
#include "editor/chapter/ui/SaveScriptDialog.h"
#include "editor/panels/ui/content/SelectBackgroundDialog.h"
#include "platform/base/Failures.h"
#include "platform/device/Application.h"
#include "platform/quick/Drawings.h"
#include "platform/scene/Scene.h"
#include "resources/bundles/AssetBundle.h"
#include "resources/packs/EmbededPacks.h"
#include "resources/packs/ResourcePackManager.h"
#include "ui/UIService.h"
#include "ui/dialogs/DialogController.h"
#include "ui/screens/ScreenManager.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("EditorApplication");

constexpr int FRAME_RATE = 60;

void Record(LogLevel level, const QString& message, const std::exception_ptr& failure) {
    LOG->Write(level, LogRecord::Create(message).Exception(LoggedException(failure)));
}

/// Says what a failure that reached nobody was, by its class. `unhandled` words the ordinary case.
void LogUnobserved(const std::exception_ptr& failure, const QString& unhandled) {
    if (!failure) {
        LOG->Error(unhandled);
    } else if (ExceptionAs<UICreateCanceledException>(failure)) {
        // Its screen went while it loaded: nothing was lost.
    } else if (ExceptionAs<OperationCanceledException>(failure)) {
        Record(LogLevel::INFO, "Operation canceled", failure);
    } else if (ExceptionAs<DialogOpenException>(failure)) {
        Record(LogLevel::ERROR, "Open dialog error", failure);
    } else if (AppContext::Container() && RequestFailure::ShowIfRequest(failure)) {
        // A request that failed for good, where its caller had nothing to say: the author is told, and may try again.
        Record(LogLevel::WARN, "A request failed: " + unhandled, failure);
    } else {
        LOG->Error(unhandled, failure);
    }
}

} // namespace

void EditorApplication::Describe(Injections<EditorApplication>& d) {
    d.Inject(&EditorApplication::_screenManager, &EditorApplication::_packManager);
}

void EditorApplication::Launch() {
    LogInitializer::InitLog();
    // About the window once: the editor's plates are its panels' and dialogs', large and seldom back at a size that
    // they had, and ten screens of them would hold tens of megabytes.
    Drawings::Keep(2'000'000);
    // The chapter screen reads pictures of two hundred bundles and more, whose files' pages would stay with it.
    AssetBundle::GiveBackReadPages(true);
    Scene::Register(SCENE_NAME, [] { SceneObject::Create("_editor_")->AddComponent<EditorApplication>(); });
    Scene::Load(SCENE_NAME);
}

void EditorApplication::HandleException(const std::exception_ptr& failure) {
    if (AppContext::Container() && RequestFailure::ShowIfRequest(failure)) {
        Record(LogLevel::WARN, "A request failed, and nobody caught it", failure);
        return;
    }
    LOG->Error("Unhandled exception: " + DescribeException(failure) + ", stackTrace: \n" +
               LoggedException(failure).Chain.at(0).StackTrace);
}

void EditorApplication::HandlePromiseException(const std::exception_ptr& failure) {
    LogUnobserved(failure, "Unhandled promise exception");
}

void EditorApplication::HandleAwaitableException(const std::exception_ptr& failure) {
    LogUnobserved(failure, "A task failed, and nobody awaited it");
}

void EditorApplication::Awake() {
    Application::SetTargetFrameRate(FRAME_RATE);
    Failures::Unhandled().Subscribe(this, &EditorApplication::HandleException);
    Failures::UnhandledRejection().Subscribe(this, &EditorApplication::HandlePromiseException);
    Failures::UnobservedTask().Subscribe(this, &EditorApplication::HandleAwaitableException);
    MainThreadDispatcher::AddDispatcherToScene();
    MainThreadDispatcher::Enqueue(Bind(this, &EditorApplication::InitApp));
}

void EditorApplication::InitApp() {
    Owner()->DontDestroyOnLoad();
    Owner()->AddComponent<EditorContextBootstrap>();
    const Ref<DialogKeys> keys = Owner()->AddComponent<DialogKeys>();
    keys->LeaveTabTo(ControllerType::Of<LoginDialog>());
    keys->LeaveTabTo(ControllerType::Of<SaveScriptDialog>());
    keys->LeaveTabTo(ControllerType::Of<SelectBackgroundDialog>());
    AppContext::Inject(*this);
    _packManager->AddResourcePack("embededsync", New<EmbededSyncPack>());
    _screenManager->LoadScreen<LoginScreen>(true);
}

} // namespace Taleon::Editor
