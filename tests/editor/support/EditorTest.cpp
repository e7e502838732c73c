#include "editor/support/EditorTest.h"

#include "editor/app/EditorApplication.h"
#include "editor/app/login/LoginDialog.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/books/ui/BookScreen.h"
#include "platform/device/Application.h"
#include "platform/scene/Scene.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Taleon::Editor {

EditorTest::EditorTest() : AppTest("editor", 60) {
    LaunchOptions& options = Application::Options();
    options.Platform = RuntimePlatform::DESKTOP;
    options.WindowSize = ChosenWindowSize({1600, 900});
    // The screen takes its size from the options, so the two agree before anything is launched.
    Screen::Resize(options.WindowSize.width(), options.WindowSize.height());
}

void EditorTest::Launch() {
    EditorApplication::Launch();
}

void EditorTest::LaunchToLogin() {
    Launch();
    WaitForDialog<LoginDialog>();
}

// A failed ASSERT leaves only this method. The callers go on to their own wait.
void EditorTest::TypeLogin(UserRole role) {
    ASSERT_TRUE(Dialogs()->GetNewestOpenDialog<LoginDialog>()) << "no login dialog";
    Tap("LoginInput");
    Type(LoginOf(role));
    Tap("PassInput");
    Type(LoginOf(role));
    Tap("LoginButton");
}

void EditorTest::LogInExpectingFailure(UserRole role) {
    TypeLogin(role);
    WaitForDialog<Alert>();
}

void EditorTest::LogIn(UserRole role) {
    TypeLogin(role);
    WaitForScreen<BookScreen>();
    WaitFor("pfTopPanel");
    // The top panel can be there before the screen has come to rest, so some more time is stepped
    // before a test taps.
    Step(SETTLE_SECONDS);
}

void EditorTest::StartAs(UserRole role) {
    LaunchToLogin();
    LogIn(role);
}

void EditorTest::Relaunch() {
    Quit();
    Launch();
}

// Every list that holds it, a dialog's own scrolling body among them, shows it whole.
bool EditorTest::InSight(const Ref<SceneObject>& control) {
    // A control whose view is no Quick item, or is in no window, counts as out of sight.
    auto* item = qobject_cast<QQuickItem*>(control->View().Get());
    if (!item || !item->window()) {
        return false;
    }
    const QRectF whole(0, 0, item->width(), item->height());
    for (QQuickItem* list = item->parentItem(); list; list = list->parentItem()) {
        if (list->inherits("QQuickFlickable")) {
            // The rectangle is mapped into each enclosing list's own coordinates, with one pixel
            // of slack for rounding. In a list 300 high, a control from 280 to 310 fails, since
            // 310 > 301.
            const QRectF shown = item->mapRectToItem(list, whole);
            if (shown.top() < -1 || shown.bottom() > list->height() + 1 || shown.left() < -1 ||
                shown.right() > list->width() + 1) {
                return false;
            }
        }
    }
    const QRectF onWindow = item->mapRectToScene(whole);
    return onWindow.top() >= -1 && onWindow.bottom() <= item->window()->height() + 1 && onWindow.left() >= -1 &&
           onWindow.right() <= item->window()->width() + 1;
}

Ref<SceneObject> EditorTest::RingedIn(const Ref<SceneObject>& within) {
    // An inactive object ends the search for its whole branch, so a ring on something hidden is
    // not found.
    if (!within || !within->IsActiveInHierarchy()) {
        return nullptr;
    }
    if (within->View().Has("keyFocus") && within->View().Read<bool>("keyFocus")) {
        return within;
    }
    // Depth first, in child order: the first ringed object wins, and a parent comes before its
    // children.
    for (const Ref<SceneObject>& child : within->Children()) {
        if (const Ref<SceneObject> ringed = RingedIn(child)) {
            return ringed;
        }
    }
    return nullptr;
}

QString EditorTest::EditorToken(UserRole role) const {
    const StandIn::Reply reply = PostEditorApi(
        "auth/login", {}, {{"login", LoginOf(role).toStdString()}, {"password", LoginOf(role).toStdString()}});
    // at() throws when the reply has no token, so a refused login cannot pass as an empty one.
    return QString::fromStdString(reply.Parsed().at("accessToken").get<std::string>());
}

StandIn::Reply EditorTest::PostEditorApi(const QString& path, const QString& token, const StandIn::Json& params) const {
    const QByteArray headers = token.isEmpty() ? QByteArray() : "Authorization: Bearer " + token.toUtf8() + "\r\n";
    // Parameters left out arrive as JSON null and are sent as an empty object.
    return Server().Send("POST", "/editor-api/" + path.toUtf8(), params.is_null() ? StandIn::Json::object() : params,
                         headers);
}

void EditorTest::SaveOverCurrent(int chapterId, const std::string& text, const std::string& description,
                                 const QString& token) const {
    // The save has to name the snapshot that it replaces, so the current id and index are read
    // just before it.
    const StandIn::Json current = PostEditorApi("scripts/currentSnapshot", token, {{"chapterId", chapterId}}).Parsed();
    PostEditorApi("scripts/save", token,
                  {{"chapterId", chapterId},
                   {"prevHistoryId", current.at("id")},
                   {"prevIndex", current.at("index")},
                   {"text", text},
                   {"description", description}});
}

} // namespace Taleon::Editor
