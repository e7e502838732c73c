/*
 * Registers the console commands that change or show the player's account, books and offers. Most
 * changes follow one path: the handler sends a request through Admin(), a coroutine awaits the
 * answer, and the model in that answer is handed to the local service, so the game shows what the
 * server returned and not a locally computed value. Commands that affect more than one model
 * finish by loading the welcome screen again through Reload.
 */
#include "core/ioc/AppContext.h"
#include "core/logging/EngineLog.h"
#include "core/logging/LoggerFactory.h"
#include "game/app/admin/AdminCommands.h"
#include "game/app/admin/AdminEndpoint.h"
#include "game/app/admin/AdminService.h"
#include "game/app/admin/ConsoleCommands.h"
#include "game/app/ui/WelcomeScreen.h"
#include "game/books/service/BookCatalogService.h"
#include "game/books/service/BookService.h"
#include "game/player/service/PlayerService.h"
#include "game/player/service/ProgressService.h"
#include "game/store/offers/PlayerOfferService.h"
#include "game/story/reading/ReadingService.h"

namespace Taleon {

using AppContext::Resolve;

namespace {

const auto LOG = LoggerFactory::GetLogger("AdminService");

Ref<AdminEndpoint> Admin() {
    return Resolve<GameApiClient>()->Admin();
}

void Reload(WelcomeScreenMode mode = WelcomeScreenMode::RELOGIN) {
    Resolve<ScreenManager>()->LoadScreen<WelcomeScreen>(mode);
}

// Takes a request that the caller has already made. If it fails, the await throws before the
// service is touched, and the local player stays as it was.
Task<> UpdatePlayer(Task<Ref<PlayerModel>> change) {
    const Ref<PlayerModel> player = co_await change;
    Resolve<PlayerService>()->UpdatePlayer(player);
}

void ShowCoins() {
    EngineLog::Info("Coins = " + QString::number(Resolve<PlayerService>()->Player()->CoinCount));
}

Task<> UpdateCoins(Task<Ref<PlayerModel>> change) {
    // The new model must be in place before the count is read. If the answer holds 150 coins, this
    // order prints "Coins = 150"; the reverse would print the old count.
    co_await UpdatePlayer(change);
    ShowCoins();
}

// Serves both giving and removing, as both answer with the offers or with nothing for an unknown
// id. `offerId` is taken by value because the calling lambda has only a reference, which may be
// gone when the coroutine resumes.
Task<> OnOffersUpdate(Task<AdminEndpoint::Offers> change, QString offerId) {
    if (const AdminEndpoint::Offers offers = co_await change) {
        Resolve<PlayerOfferService>()->UpdateOffers(*offers);
    } else {
        EngineLog::Warn("offerId " + offerId + " does not exist");
    }
}

void ListBooks() {
    // The lines are gathered into one log entry, each like "Title --> bookId: 12". Without books
    // the entry is empty.
    QString list;
    for (const Ref<Book>& book : Resolve<BookService>()->GetBooks()) {
        list += book->Title + " --> bookId: " + QString::number(book->Id) + '\n';
    }
    EngineLog::Info(list);
}

Task<> ResetAll() {
    // Awaited before the reload, so a failed reset throws here and the current screen stays.
    co_await UpdatePlayer(Admin()->ResetAll());
    Reload();
}

void ResetBook(int bookId) {
    // A book without progress causes neither a request nor a reload.
    if (!Resolve<ProgressService>()->HasBookProgress(bookId)) {
        EngineLog::Info("progress not found with bookId: " + QString::number(bookId));
        return;
    }
    Admin()->ResetBook(bookId).Forget();
    Reload();
}

void SetChapter(int chapterIndex) {
    // Index 2 is the lowest that is passed on; 1, 0 and negative numbers end here without a
    // message.
    if (chapterIndex > 1) {
        Resolve<ReadingService>()->SetChapter(chapterIndex).Forget();
    }
}

void SetDraft(int val) {
    // The flag is set before the welcome screen is loaded, so that the screen already starts under
    // the new mode.
    AdminService::SetDraftEnabled(val != 0);
    Reload(WelcomeScreenMode::DRAFT);
}

void SendNotification(const QString& text, int delay, int ignoreSchedule) {
    Admin()->SendNotification(text, delay, ignoreSchedule != 0).Forget();
}

Task<> SwitchBookRating(int lastTime, int currentTime) {
    co_await Resolve<BookCatalogService>()->AdminSwitchRating(lastTime, currentTime);
    // Reached only when the switch succeeded, since a failure leaves at the await.
    LOG->Info("Book rating switched");
}

} // namespace

void AdminCommands::AddPlayerCommands(ConsoleCommands& commands) {
    commands.Add("books", "[books] list all books", &ListBooks);
    commands.Add("rstall", "[rstall] reset all progress", &ResetAll);
    commands.Add("rstbook", "[rstbook <bookId>] reset book progress", &ResetBook);
    commands.Add("chapter", "[chapter <chapterIndex>] chapter number", &SetChapter);
    commands.Add("draft", "[draft] <1/0> enables/disabled draft mode", &SetDraft);
    commands.Add(
        "dmd", "[dmd <diamonds>] add diamonds", +[](int diamonds) { UpdatePlayer(Admin()->AddDiamonds(diamonds)); });
    commands.Add("key", "[key <keys>] add keys", +[](int keys) { UpdatePlayer(Admin()->AddKeys(keys)); });
    commands.Add("coin", "[coin <coins>] add coins", +[](int coins) { UpdateCoins(Admin()->AddCoins(coins)); });
    commands.Add("spendcoin", "[spendcoin] spend coins", +[](int coins) { UpdateCoins(Admin()->SpendCoins(coins)); });
    commands.Add("showcoin", "[showcoin] show coins", &ShowCoins);
    commands.Add(
        "donator", "[donator] <1/0> enables/disabled donator",
        +[](int value) { UpdatePlayer(Admin()->UpdateDonator(value != 0)); });
    commands.Add(
        "giveoffer", "[giveoffer] <offerId> give offer",
        +[](const QString& id) { OnOffersUpdate(Admin()->GiveOffer(id), id); });
    commands.Add(
        "removeoffer", "[removeoffer] <offerId> remove offer",
        +[](const QString& id) { OnOffersUpdate(Admin()->RemoveOffer(id), id); });
    commands.Add("nt", "[nt] <text> <delay> <ignoreSchedule 1/0> send notification", &SendNotification);
    commands.Add("switchrat", "[switchrat] <lastTime> <currentTime> switch rating in timestamps", &SwitchBookRating);
}

} // namespace Taleon
