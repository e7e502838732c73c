/*
 * Drives the editor from launch through login to the book screen, using typed keys, taps and a
 * test server that counts requests. The tests cover the start-up titles, keyboard login, automatic
 * login and logout, a refused password, the choice of language and the download progress. Most
 * wait for a screen or dialog before they act on it, because the interface changes over several
 * frames. The last one calls the login screen's handlers directly, so its steps depend on the
 * state left by those before.
 */
#include "core/l10n/TranslationRepository.h"
#include "editor/app/bootstrap/EditorLoadTasks.h"
#include "editor/app/login/LoginDialog.h"
#include "editor/app/login/LoginScreen.h"
#include "editor/app/login/LogoPanel.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/users/UserService.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/support/EditorTest.h"
#include "platform/device/Application.h"

namespace Taleon::Editor {
namespace {

using Login = EditorTest;

TEST_F(Login, ShowsTheStartUpTitlesInOrderThenTheDialogAndOpensTheBooksWithTheUsersName) {
    Launch();
    QStringList titles;
    WaitFor("the login dialog", [&] {
        // The screen is asked for only once it is the current one, so this polled condition does
        // not start a wait of its own.
        const Ref<LoginScreen> screen = IsScreen<LoginScreen>() ? WaitForScreen<LoginScreen>() : nullptr;
        if (screen && screen->Logo()) {
            const QString text = screen->Logo()->Text();
            // The same title is seen on many polls, so only a change is recorded: A, A, B is kept
            // as A, B.
            if (!text.isEmpty() && (titles.isEmpty() || titles.back() != text)) {
                titles += text;
            }
        }
        return HasDialog<LoginDialog>();
    });
    // Quick tasks pass within a frame, and a download shows its progress in place of the title.
    const QStringList inOrder{"Завариваем кофе...",
                              "Подготавливаем батон колбасы...",
                              "Устраняем душнил...",
                              "Убираем котика с клавиатуры...",
                              "Перемешиваем кнопки интерфейса...",
                              "Выпускаем из подвала...",
                              "Опять вводим PIN...",
                              "Приятного рабочего дня :)"};
    // A download's progress is in the editor's language, which may be Russian too.
    const auto isDownload = [](const QString& title) {
        // A progress text is known by what stands before its first number: "Loading :currentCount:
        // of :count:" would be matched by "Loading ".
        return std::ranges::any_of(
            std::array{"#eLoadEditorBundlesDownload", "#eLoadGameBundlesForEditorDownload"},
            [&](const char* key) { return title.startsWith(Translate(key).section(":currentCount:", 0, 0)); });
    };
    // Titles may be missed but may not go back. Positions 0, 3, 7 pass, while 3 followed by 0
    // finds nothing from 3 onwards and gives -1. The search includes the current position, so a
    // title that returns after a download passes too.
    qsizetype next = 0;
    // Only titles with a lower-case Russian letter are compared, which drops progress shown in
    // English.
    for (const QString& title : titles.filter(QRegularExpression("[а-я]"))) {
        if (isDownload(title)) {
            continue;
        }
        next = inOrder.indexOf(title, next);
        ASSERT_GE(next, 0) << title.toStdString() << " out of order in " << titles.join(", ").toStdString();
    }
    EXPECT_EQ(titles.back(), inOrder.back());
    WaitForDialog<LoginDialog>();
    LogIn(UserRole::ADMIN);
    EXPECT_TRUE(Shows("Anna Admin"));
}

TEST_F(Login, TabSwitchesTheFieldsAndReturnLogsInOnce) {
    LaunchToLogin();
    // Nothing is tapped first, so the login field must have the focus as soon as the dialog opens.
    Type("admin");
    PressKey(Qt::Key_Tab);
    Type("admin");
    PressKey(Qt::Key_Return);
    // The second press comes before the book screen is awaited, and must not send another login
    // request.
    PressKey(Qt::Key_Return);
    WaitForScreen<BookScreen>();
    EXPECT_EQ(Server().Count("editor-api/auth/login"), 1);
}

TEST_F(Login, TheNextStartSkipsTheDialogAndLogoutAsksAgainWithoutAStartUp) {
    StartAs(UserRole::EDITOR);
    Relaunch();
    WaitForScreen<BookScreen>();
    WaitFor("pfTopPanel");
    EXPECT_TRUE(Shows("Egor Editor"));
    // Forgets the requests of both launches, so the zero "config" requests expected below speak of
    // the time after logout only.
    Server().ClearRequests();
    Tap("DropButton");
    Tap("LogoutButton");
    WaitForDialog<LoginDialog>();
    EXPECT_TRUE(Shows(LoginScreen::CONNECTING));
    EXPECT_EQ(Server().Count("config"), 0);
    EXPECT_FALSE(Get<UserService>()->HasAutologin());
}

TEST_F(Login, AWrongPasswordShowsTheAlertAndLetsTheUserTryAgain) {
    LaunchToLogin();
    Tap("LoginInput");
    Type("admin");
    Tap("PassInput");
    Type("wrong");
    Tap("LoginButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#invalidLogin")));
    PressKey(Qt::Key_Escape);
    // The alert has to be gone before the next tap is meant for the dialog beneath it.
    WaitUntilClosed<Alert>();
    Tap("PassInput");
    // Selects the refused password, so that typing replaces it instead of adding to it.
    PressKey(Qt::Key_A, Qt::ControlModifier);
    Type("admin");
    Tap("LoginButton");
    WaitForScreen<BookScreen>();
}

TEST_F(Login, SpeaksTheSystemsLanguageWithBothSetsOfTextsAndFallsBackToRussian) {
    LaunchToLogin();
    const Ref<TranslationRepository> texts = Get<TranslationRepository>();
    for (const char* key : {"eLoginTitle", "invalidEmail", "ok"}) {
        EXPECT_TRUE(texts->GetTranslation(Lang::EN, key) && texts->GetTranslation(Lang::RU, key)) << key;
    }
    // The version under the logo too, though the start-up behind it began before the texts were there.
    const bool russian = QLocale::system().language() == QLocale::Russian;
    EXPECT_TRUE(Shows(russian ? "Войти" : "Sign in"));
    EXPECT_TRUE(Shows(QString(russian ? "Версия " : "Version ") + Application::Version()));
    EXPECT_EQ(Shows("Версия"), russian);
    // The key gets a Russian text alone, so even an English editor must show that one. It is
    // stored without the "#" that Translate() is given.
    texts->AddTranslation(Lang::RU, {{Lang::RU, "eOnlyInRussian", {"Только по-русски"}}});
    EXPECT_EQ(Translate("#eOnlyInRussian"), "Только по-русски");
}

TEST_F(Login, ShowsADownloadOfMoreThanAMegabyteInWholeMegabytes) {
    LaunchToLogin();
    const Ref<LoginScreen> screen = WaitForScreen<LoginScreen>();
    const auto status = [&] { return screen->Logo()->Text(); };
    // Builds the expected text from the same message the editor uses, so the test holds in either
    // language. The count is "3" throughout: 3.7 is cut, not rounded to 4.
    const auto progress = [](const char* task, const char* current) {
        return Get<IL10nService>()->Message(QString("#e%1Download").arg(task),
                                            {{"currentCount", current}, {"count", "3"}});
    };
    screen->OnDownloadSize(3.7F);
    EXPECT_EQ(status(), "");
    // The size is given in megabytes but progress in bytes: 1.5 * 1024 * 1024 is shown as "1.5".
    screen->OnProgress(1.5F * 1024 * 1024, "LoadEditorBundles");
    EXPECT_EQ(status(), progress("LoadEditorBundles", "1.5"));
    // Progress without a task name leaves the text as it was.
    screen->OnProgress(1, "");
    EXPECT_EQ(status(), progress("LoadEditorBundles", "1.5"));

    // A megabyte or less changes nothing, and the size is kept for the next bundle task.
    screen->OnChangeTask("LoadGameBundlesForEditor", "Опять вводим PIN...", 9);
    screen->OnDownloadSize(1);
    EXPECT_EQ(status(), "Опять вводим PIN...");
    // The count is still 3, from the first size given, and 2.25 megabytes must read "2.2", not
    // "2.3".
    screen->OnProgress(2.25F * 1024 * 1024, "LoadGameBundlesForEditor");
    EXPECT_EQ(status(), progress("LoadGameBundlesForEditor", "2.2"));
}

} // namespace
} // namespace Taleon::Editor
