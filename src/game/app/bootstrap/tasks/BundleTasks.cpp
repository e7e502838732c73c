/*
 * Gathers the names of the asset bundles that the start needs and downloads them. Tasks pass names
 * on through sets kept in the BootstrapContext, and LoadBundlesTask reads those sets, so a task
 * that adds to them has to run before it. Both downloads take the same path: PrepareLoader, the
 * size, the player's approval, then Load, with a Finally that removes the loader however the path
 * ends. The start cover takes that path in a detached coroutine, beside the later tasks.
 */
#include "game/app/bootstrap/tasks/BundleTasks.h"

#include "core/ioc/AppContext.h"
#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "game/app/bootstrap/BootstrapHelper.h"
#include "game/app/bootstrap/StartCoversService.h"
#include "game/base/config/GameConfig.h"
#include "game/books/service/BookCatalogService.h"
#include "game/books/service/BookService.h"
#include "game/player/service/ProgressService.h"
#include "game/rewards/wheel/FortuneWheelService.h"
#include "platform/async/FrameClock.h"
#include "resources/ResourceService.h"
#include "resources/bundles/BundleLoader.h"
#include "resources/bundles/LocalBundleExtractor.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include <QElapsedTimer>

namespace Taleon {

using AppContext::Resolve;

namespace {

const auto COVER_LOG = LoggerFactory::GetLogger("LoadStartCoversTask");
const auto EXTRACT_LOG = LoggerFactory::GetLogger("ExtractLocalBundlesTask");

const NameSet EXTRA_BUNDLES{"constructorcharacter", "storyproperties", "vipoffermusic", "eraresnow"};
/// By a book's language number.
const QStringList LANGS{"ru", "en", "tr", "pl", "de", "nl", "fi", "fr", "es", "pt", "it"};
constexpr float PROGRESS_INTERVAL = 0.3F;
/// Time for the screen to show its text before the unpacking holds the frame.
constexpr float EXTRACT_DELAY = 0.1F;

// The loader is attached to the host's object, and the caller has to take it off again with
// RemoveBundleLoader.
Ref<BundleLoader> PrepareLoader(const BootstrapHost& host, const NameSet& bundles) {
    const auto loader = BootstrapHelper::AddBundleLoader(host.Object, *Resolve<GameConfig>());
    // A bundle that the reader refuses is left out and logged, so that a broken upload does not stop every start.
    loader->AddBundles(bundles, true)->StopAtError(false)->LeaveOutRefused(true)->OnRetry(host.OnRetry);
    return loader;
}

// Without a monthly top the set is empty. An entry whose book id is unknown to BookService is
// skipped.
NameSet CollectTopRatingCovers() {
    NameSet bundles;
    const auto books = Resolve<BookService>();
    const Ref<TopMonthBooks> top = Resolve<BookCatalogService>()->TopMonthBooks();
    if (!top) {
        return bundles;
    }
    for (const auto* list : {&top->TopBookRatingList, &top->TopBookViewList}) {
        for (const TopRatingBook& entry : *list) {
            if (const Ref<Book> book = books->GetBook(entry.BookId)) {
                bundles += book->GetSquareCoverBundleName();
            }
        }
    }
    return bundles;
}

} // namespace

Task<> LoadStartCoversTask::Run(Ref<BootstrapContext> /*context*/) {
    const auto covers = Resolve<StartCoversService>();
    covers->Init(*Resolve<GameConfig>());
    // Forget() detaches the coroutine, so this task ends without waiting for the download.
    UpdateLoadingCover(covers->GetStartBundleName(), covers->GetStartCoverName()).Forget();
    co_return;
}

// The strings are taken by value because the coroutine outlives Run and its locals. It still reads
// _host through the task, so the task object has to live until the coroutine ends.
Task<> LoadStartCoversTask::UpdateLoadingCover(QString bundle, QString cover) {
    const auto loader = PrepareLoader(_host, {bundle});
    // Declared before the Finally, which captures it by reference: the clean-up sees the
    // calculated size, or 0 when the calculation throws.
    float size = 0;
    const Finally removeLoader([&] { BootstrapHelper::RemoveBundleLoader(loader, size); });
    size = co_await BootstrapHelper::CalculateDownloadSize(loader);
    if (co_await _host.Helper->ApproveDownload(size)) {
        // LoadCover logs a failure instead of passing it on, so SetCover is tried even after a
        // failed download.
        co_await LoadCover(loader);
        co_await SetCover(cover);
    }
}

Task<> LoadStartCoversTask::LoadCover(Ref<BundleLoader> loader) {
    try {
        if (loader) {
            co_await loader->Load();
        }
    } catch (const Exception&) {
        COVER_LOG->Warn("Loading start covers exception: " + DescribeException(std::current_exception()));
    }
}

Task<> LoadStartCoversTask::SetCover(QString cover) {
    try {
        // The host's object is tested only now, after the download, as the screen may have changed
        // while it ran.
        if (_host.Object) {
            _host.OnDownloadStartCover(co_await Resolve<ResourceService>()->LoadSpriteAsync(cover));
        }
    } catch (const Exception&) {
        COVER_LOG->Warn("Loading sprite for start covers exception: " + DescribeException(std::current_exception()));
    }
}

Task<> ExtractLocalBundlesTask::Run(Ref<BootstrapContext> context) {
    _host.OnBundleExtract();
    co_await Delay(EXTRACT_DELAY);
    try {
        QElapsedTimer timer;
        timer.start();
        // Extract is a plain call, not a coroutine, so it blocks until the unpacking is done. An
        // Exception from it is only logged, and the start goes on.
        LocalBundleExtractor(GameConfig::BundlesDir()).Extract(context.Get());
        EXTRACT_LOG->Info("LOCAL EXTRACT TIME: " + QString::number(timer.elapsed()));
    } catch (const Exception& failure) {
        EXTRACT_LOG->Error("Local bundle extract failed", failure);
    }
}

Task<> GrabPrerendersFromFortuneWheelTask::Run(Ref<BootstrapContext> context) {
    const auto wheel = Resolve<FortuneWheelService>();
    // In the main start InitGameServicesTask has already initialised the wheel; a run without it
    // has to do so here.
    if (_noMainBootstrap) {
        co_await wheel->Init();
    }
    const QStringList names = wheel->PrerenderNames();
    if (names.isEmpty()) {
        // The context key may stay uncreated here, since LoadBundlesTask reads it with GetOrCreate
        // and then gets an empty set.
        co_return;
    }
    for (const auto& asset : Resolve<AssetDescriptorAccess>()->GetByType(AssetType::PRERENDER)) {
        if (names.contains(asset->Id)) {
            context->GetOrCreate<NameSet>(LoadBundlesTask::PRERENDER_ASSETS)->insert(asset->Bundle());
        }
    }
}

Task<> LoadBundlesTask::Run(Ref<BootstrapContext> context) {
    // Returns a copy of the set, and an empty one when no earlier task has created the key.
    const auto named = [&](const char* key) { return *context->GetOrCreate<NameSet>(key); };
    const auto progress = Resolve<ProgressService>();
    const bool hasProgress = progress->HasProgressByCurrentLang() || progress->HasAnyProgress();

    NameSet bundles = EXTRA_BUNDLES + named(PRERENDER_ASSETS);
    // A new player in scope ALL skips the covers and gets only the start books; with ONLY_COVERS
    // the same player gets both. A player with progress gets the covers in any scope and no start
    // books.
    if (hasProgress || _scope != BundleScope::ALL) {
        bundles += CollectCoverBundles();
    }
    if (!hasProgress) {
        const QStringList startBundles = Resolve<BookService>()->GetStartBooksBundles();
        bundles += NameSet(startBundles.begin(), startBundles.end());
    }
    co_await LoadBundles(bundles, !hasProgress, named(GAME_NEWS_BANNERS), named(LocalBundleExtractor::LOCAL_ASSETS));
    // The prerenders come out of the bundles just requested, so this has to follow LoadBundles.
    if (!named(PRERENDER_ASSETS).isEmpty()) {
        co_await Resolve<FortuneWheelService>()->InitPrerenders();
    }
}

NameSet LoadBundlesTask::CollectCoverBundles() const {
    const QString lang = LangTypeExtensions::GetName(Resolve<IL10nService>()->Lang());
    NameSet bundles = CollectTopRatingCovers();
    for (const Ref<Book>& book : Resolve<BookService>()->GetBooks()) {
        // QStringList::value gives an empty string for an index out of range, so an unknown
        // language number does not crash. Outside scope ALL, a book with Language 3 gives "pl" and
        // passes only when the player's language is "pl". The top rating covers above skip this
        // test.
        if (!book->CoverPrefix.isEmpty() && (_scope == BundleScope::ALL || LANGS.value(book->Language) == lang)) {
            bundles += {book->GetCoverBundle(), book->GetSmallCoverBundle(lang), book->GetTitleBundle(lang)};
        }
    }
    return bundles;
}

Task<> LoadBundlesTask::LoadBundles(NameSet bundles, bool ignoreHash, NameSet loadableBundles, NameSet localBundles) {
    const auto loader = PrepareLoader(_host, bundles);
    loader->AddBundles(loadableBundles, false)->IgnoreHash(ignoreHash);
    float size = 0;
    const Finally removeLoader([&] { BootstrapHelper::RemoveBundleLoader(loader, size); });
    size = co_await BootstrapHelper::CalculateDownloadSize(loader);
    if (!co_await _host.Helper->ApproveDownload(size, _scope != BundleScope::ONLY_GAME_NEWS)) {
        // A refusal ends the task normally, without registering the local bundles either.
        co_return;
    }
    _host.OnDownloadSize(size);
    // The first report comes after 0.3 and the next ones at the same interval. The lambda holds a
    // raw loader pointer and a copy of the callback, so it does not keep the loader alive.
    Timer::Repeat(loader.Get(), PROGRESS_INTERVAL, PROGRESS_INTERVAL,
                  [owner = loader.Get(), report = _host.OnProgress] { report(owner->GetCurrentProgress()); });
    co_await loader->Load();
    co_await loader->TryRegisterLocalBundles(localBundles);
}

} // namespace Taleon
