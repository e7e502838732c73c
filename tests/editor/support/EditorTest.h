#pragma once

#include "editor/base/users/User.h"
#include "support/ui/AppTest.h"

namespace Taleon::Editor {

/// The real editor off screen, in a 1600 x 900 window, against a stand-in of its own with a fresh data folder. Launch,
/// log in and tap. An error record fails the test unless it is allowed; a failed test prints the editor's log.
class EditorTest : public AppTest {
protected:
    EditorTest();

    /// Returns at once, without a step.
    void Launch();
    /// Until the login dialog is open.
    void LaunchToLogin();
    /// Types the role's login and password (both its name in lower case) into the open login dialog, and returns
    /// once the book screen is there.
    void LogIn(UserRole role);
    /// The same, for a login that is to fail: returns once the alert is open.
    void LogInExpectingFailure(UserRole role);
    /// Launches, and logs in as the role.
    void StartAs(UserRole role);
    /// Quits as a closed window does, and launches again on the same data folder.
    void Relaunch();

    /// What a role's login and password are at the stand-in.
    static QString LoginOf(UserRole role) { return EnumName(role).toLower(); }
    /// Whether the whole control lies inside the view of every list that holds it, and on the window: a ring on it
    /// can be seen.
    static bool InSight(const Ref<SceneObject>& control);
    /// What shows the keyboard's ring below the object (a dialog, a list, the screen), a tile as well as a button,
    /// or null. A test asserts that there is one before it asks where it is.
    static Ref<SceneObject> RingedIn(const Ref<SceneObject>& within);
    /// Logs in at the stand-in's editor API with a plain HTTP client, and returns the access token.
    QString EditorToken(UserRole role) const;
    /// One plain POST to the editor's API, with a bearer token where one is given.
    StandIn::Reply PostEditorApi(const QString& path, const QString& token, const StandIn::Json& params = {}) const;
    /// Saves the chapter's text over its current snapshot, as the user of the token would from another editor.
    void SaveOverCurrent(int chapterId, const std::string& text, const std::string& description,
                         const QString& token) const;

private:
    void TypeLogin(UserRole role);
};

} // namespace Taleon::Editor
