/*
 * These tests drive the editor's content, music, background and bundle dialogs, and the helpers
 * under them. The plain tests call ordering, line reading, merging and the file name check
 * directly. The fixture tests open a dialog by a button or through ShowModal, wait until its tiles
 * or rows are there, act on it and then read the tiles, the recorded callbacks or the files on
 * disk. Dialogs change over several steps, so an action is followed by a wait or a settling step
 * before its result is read. The callbacks write into locals of the test, which must outlive the
 * dialog. Tests that write files move the working folder into a temporary one and put it back at
 * the end.
 */
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/ExportedAlert.h"
#include "editor/base/dialogs/PathAlert.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/panels/ui/bundles/BooksBundlesDialog.h"
#include "editor/panels/ui/content/BackgroundBigPreview.h"
#include "editor/panels/ui/content/ContentItemPanel.h"
#include "editor/panels/ui/content/ContentOrder.h"
#include "editor/panels/ui/content/SelectBackgroundDialog.h"
#include "editor/panels/ui/content/SelectContentDialog.h"
#include "editor/panels/ui/content/SelectMusicDialog.h"
#include "editor/panels/ui/content/TagsPanel.h"
#include "editor/script/service/ContentPreviewService.h"
#include "editor/support/EditorTest.h"
#include "platform/media/AudioSource.h"
#include "platform/scene/Asset.h"
#include "support/Growth.h"
#include "ui/forms/Inputs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace Taleon::Editor {
namespace {

// An item with just the fields that ordering reads. A default QDate is invalid, and that is how a
// test makes an undated item.
ContentViewModel Item(const QString& id, QDate date = {}, QStringList tags = {}) {
    ContentViewModel item;
    item.Id = id;
    item.Date = date;
    item.Tags = std::move(tags);
    return item;
}

// OrderContent returns positions in the pointer list it was given. The pointers are pushed in the
// order of `items`, so the same positions index `items` directly; skipping an item here would
// shift them.
QStringList IdsInOrder(const std::vector<ContentViewModel>& items, bool byDate) {
    std::vector<const ContentViewModel*> pointers;
    for (const ContentViewModel& item : items) {
        pointers.push_back(&item);
    }
    QStringList ids;
    for (const std::size_t index : OrderContent(pointers, byDate)) {
        ids.append(items[index].Id);
    }
    return ids;
}

// By date: `a` is from 2025 and leads, `b` and `e` share 2024-01-01 and come in id order, then the
// undated `c` and `d` follow, also by id. With dates ignored the same five are plain id order, so
// `c` and `d` move ahead of `e`.
TEST(ContentOrderTest, NewestFirstWithTheUndatedLastOrByIdIgnoringDates) {
    const std::vector<ContentViewModel> items{Item("c", {}), Item("b", QDate(2024, 1, 1)), Item("a", QDate(2025, 1, 1)),
                                              Item("d", {}), Item("e", QDate(2024, 1, 1))};
    EXPECT_EQ(IdsInOrder(items, true), QStringList({"a", "b", "e", "c", "d"}));
    EXPECT_EQ(IdsInOrder(items, false), QStringList({"a", "b", "c", "d", "e"}));
}

// The helper returns void because a fatal gtest assertion needs that; when it fails it leaves this
// helper, not the calling test. The file is closed as `file` goes out of scope, so the bytes can
// be read back once the call returns.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The \r of a CRLF goes with the line end, but the blank before `b` belongs to the line and stays.
// The last line counts without a line end of its own: two line ends in lines.txt give three lines.
// A file that does not exist reads as no lines instead of failing.
TEST(BundleListsTest, ReadLinesAsTheyStand) {
    const QTemporaryDir folder;
    const QString empty = folder.filePath("empty.txt");
    const QString blank = folder.filePath("blank.txt");
    const QString lines = folder.filePath("lines.txt");
    WriteFile(empty, "");
    WriteFile(blank, "\n\n");
    WriteFile(lines, "a\r\n b\nc");
    EXPECT_TRUE(BooksBundlesDialog::ReadLines(empty).isEmpty());
    EXPECT_EQ(BooksBundlesDialog::ReadLines(blank), QStringList({"", ""}));
    EXPECT_EQ(BooksBundlesDialog::ReadLines(lines), QStringList({"a", " b", "c"}));
    EXPECT_TRUE(BooksBundlesDialog::ReadLines(folder.filePath("missing.txt")).isEmpty());
    EXPECT_TRUE(BooksBundlesDialog::ReadLines("").isEmpty());
}

/// Three lists of `lines` names each, a third of them shared with the list before.
QList<QStringList> BundleLists(int lines) {
    QList<QStringList> lists(3);
    for (int list = 0; list < 3; ++list) {
        for (int i = 0; i < lines; ++i) {
            // With 4'000 lines the lists start at 0, 2'666 and 5'333, so neighbours overlap by
            // about a third and the last name is bundle_9332. Multiplying before dividing keeps
            // the rounding to one step.
            lists[list].append(QString("bundle_%1").arg(list * lines * 2 / 3 + i));
        }
    }
    return lists;
}

// Names keep the place of their first appearance, whether the repeat is in the same list or a
// later one: `shared` stays second, and an empty list in between changes nothing.
TEST(BundleListsTest, MergeKeepsFirstAppearancesInTimeThatGrowsWithTheLines) {
    EXPECT_EQ(BooksBundlesDialog::Merge({{"b1", "shared", "b1"}, {}, {"shared", "", "b2", ""}}),
              QStringList({"b1", "shared", "", "b2"}));
    // Both sizes are built before the clock runs, so that the measured time is that of the merge
    // and not of making strings. at() throws for a size that was not built, so the map has to hold
    // the sizes that TenfoldGrowth calls with.
    const std::map<int, QList<QStringList>> lists = {{4'000, BundleLists(4'000)}, {40'000, BundleLists(40'000)}};
    // The three lists cover the numbers 0 to 93'332 without a gap. 40'000 * 7 / 3 is worked from
    // the left, 280'000 / 3, and gives the same 93'333.
    EXPECT_EQ(BooksBundlesDialog::Merge(lists.at(40'000)).size(), 40'000 * 7 / 3);
    // Some ten when each line is looked up at once, a hundred when it is compared with every line kept before it.
    EXPECT_LT(TenfoldGrowth([&](int lines) { BooksBundlesDialog::Merge(lists.at(lines)); }, 4'000), LINEAR_GROWTH);
}

// A dot inside a name is allowed, a name that is a folder step is not, and both kinds of slash are
// refused. The name becomes part of the path under which the picture is saved, as in
// Backgrounds/bCottage.png, so it must stay one path element.
TEST(BigPreviewNamesTest, OnlyAPlainFileNameNamesThePicture) {
    for (const char* name : {"bCottage", "v.Storm"}) {
        EXPECT_TRUE(BackgroundBigPreview::IsPlainFileName(name)) << name;
    }
    for (const char* name : {"", ".", "..", "../bCottage", "a/b", "a\\b"}) {
        EXPECT_FALSE(BackgroundBigPreview::IsPlainFileName(name)) << name;
    }
}

class Pickers : public EditorTest {
protected:
    void SetUp() override { StartAs(UserRole::ADMIN); }

    /// The book screen's browser buttons open their pickers read-only.
    void OpenFromTopPanel(const QString& button) { Tap(button); }

    // Looks at the child's own flag, not at its parents, and keeps the order of the children.
    // Tiles that a filter has switched off are still children, so counting all children would not
    // show the filter's effect.
    std::vector<Ref<SceneObject>> ActiveChildren(const Ref<SceneObject>& parent) {
        std::vector<Ref<SceneObject>> children;
        for (const Ref<SceneObject>& child : parent->Children()) {
            if (child->IsActiveSelf()) {
                children.push_back(child);
            }
        }
        return children;
    }
};

TEST_F(Pickers, ChooseContentClosingFirstAndFilterByTagsAndSearch) {
    const auto service = Get<ContentPreviewService>();
    QStringList calls;
    Dialogs()->ShowModal<SelectContentDialog>(
        QString("#items"), service->GetAssets(AssetType::ITEM),
        Action<ContentViewModel>([&calls](const ContentViewModel& item) { calls.append("select " + item.Id); }),
        Action<>([&calls] { calls.append("close"); }), false);
    const Ref<SelectContentDialog> dialog = WaitForDialog<SelectContentDialog>();
    const std::size_t count = service->GetAssets(AssetType::ITEM).Items().size();
    // The order and the filter are checked over the whole list, so the test waits for as many
    // tiles as the service has items, not just for the first.
    WaitFor("the tiles", [&] { return dialog->Panels().size() == count; });
    Step(SETTLE_SECONDS);
    // Panels() serves only to find the container here. The order on the screen is that of the
    // container's children, and that is what the next checks read.
    const Ref<SceneObject> content = dialog->Panels().front()->Owner()->Parent();
    // Newest first: the two dated items lead.
    EXPECT_EQ(content->GetChild(0)->GetComponent<ContentItemPanel>()->Content()->Id, "iLetter");
    EXPECT_EQ(content->GetChild(1)->GetComponent<ContentItemPanel>()->Content()->Id, "iKey");

    Tap("TagsContainer/Toggle");
    Step(SETTLE_SECONDS);
    EXPECT_EQ(ActiveChildren(content).size(), 2u);
    Tap("ClearButton");
    Step();
    Tap("SearchInput");
    // The blanks around the text and its capitals must not matter: " LOG " has to find iLogbook.
    // The tag filter is cleared before, so that the search is tried by itself.
    Type(" LOG ");
    Step(SETTLE_SECONDS);
    const auto shown = ActiveChildren(content);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->GetComponent<ContentItemPanel>()->Content()->Id, "iLogbook");
    Shot("SelectContentDialogFiltered");

    Tap(shown[0]);
    WaitUntilClosed<SelectContentDialog>();
    // Both callbacks append to one list, so this checks their order as well as their number. The
    // dialog reports its closing before it hands over the choice; a caller may count on that
    // order.
    EXPECT_EQ(calls, QStringList({"close", "select iLogbook"}));
}

TEST_F(Pickers, AReadOnlyContentPickerChoosesNothing) {
    Tap("ItemsButton");
    const Ref<SelectContentDialog> dialog = WaitForDialog<SelectContentDialog>();
    WaitFor("the tiles", [&] { return !dialog->Panels().empty(); });
    Step(SETTLE_SECONDS);
    Tap(dialog->Panels().front()->Owner());
    // Gives a dialog that wrongly reacted to the tap the time to close. Checked at once, HasDialog
    // could still be true for a dialog on its way out.
    Step(SETTLE_SECONDS);
    EXPECT_TRUE(HasDialog<SelectContentDialog>());
    Tap("CloseButton");
    WaitUntilClosed<SelectContentDialog>();
}

TEST_F(Pickers, ALatePreviewForAnItemTheTileNoLongerHoldsIsThrownAway) {
    const Ref<SceneObject> tile = SceneObject::Create("Tile");
    const Ref<ContentItemPanel> panel = tile->AddComponent<ContentItemPanel>();
    Promise<Ref<SceneObject>> late;
    ContentViewModel first = Item("first");
    // The loader hands out a copy of the pending promise. Resolving `late` further down reaches
    // the panel only because copies share one state.
    first.ContentLoader = [late] { return late; };
    ContentViewModel second = Item("second");
    // This promise is resolved before the panel asks for it, so the second preview is in place
    // while the first is still pending. The late answer then arrives in a tile that has moved on.
    second.ContentLoader = [] { return Promise<Ref<SceneObject>>::Resolved(SceneObject::Create("secondPreview")); };
    panel->SetContent(first, {});
    panel->SetContent(second, {});
    Step();
    const Ref<SceneObject> stale = SceneObject::Create("firstPreview");
    late.Resolve(stale);
    Step();
    EXPECT_EQ(panel->Content()->Id, "second");
    ASSERT_EQ(tile->ChildCount(), 1);
    EXPECT_EQ(tile->GetChild(0)->Name(), "secondPreview");
    // Keeping the stale preview out of the tile is not enough: it has no parent that would destroy
    // it later, so the panel has to destroy it.
    EXPECT_TRUE(::Taleon::IsDestroyed(stale));
    // The tile was created outside any dialog, so the test has to destroy it itself.
    tile->Destroy();
}

TEST_F(Pickers, PlayOneSoundAtATimeAndChooseTheClipsOwnName) {
    const auto service = Get<ContentPreviewService>();
    QStringList calls;
    Dialogs()->ShowModal<SelectMusicDialog>(QString("#selectSound"), service->GetAudios(AssetType::SOUND),
                                            Action<QString>([&calls](const QString& name) { calls.append(name); }),
                                            Action<>([&calls] { calls.append("close"); }), false);
    const Ref<SelectMusicDialog> dialog = WaitForDialog<SelectMusicDialog>();
    const std::size_t count = service->GetAudios(AssetType::SOUND).Items().size();
    // Waits for the clips too, not just the rows. While clips are null, comparing the player's
    // clip with a row's clip would hold without anything playing.
    WaitFor("the rows", [&] {
        return dialog->Panels().size() == count &&
               std::ranges::all_of(dialog->Panels(), [](const auto& row) { return bool(row->AudioClip()); });
    });
    Step(SETTLE_SECONDS);
    Shot("SelectMusicDialogLoaded");
    const Ref<AudioTagPanel> first = dialog->Panels()[0];
    const Ref<AudioTagPanel> second = dialog->Panels()[1];
    first->OnPlayButton();
    EXPECT_EQ(dialog->Player()->Clip(), first->AudioClip());
    second->OnPlayButton();
    EXPECT_EQ(dialog->Player()->Clip(), second->AudioClip());
    // Starting the second row has to reset the first one's buttons as well. Otherwise two rows
    // would offer Stop while one player serves both.
    EXPECT_TRUE(first->Owner()->FindDescendant("PlayButton")->IsActiveSelf());
    EXPECT_FALSE(first->Owner()->FindDescendant("StopButton")->IsActiveSelf());
    EXPECT_TRUE(second->Owner()->FindDescendant("StopButton")->IsActiveSelf());

    second->OnSelectButton();
    WaitUntilClosed<SelectMusicDialog>();
    EXPECT_EQ(calls, QStringList({"close", second->AudioClip()->Name()}));
}

TEST_F(Pickers, AReadOnlyMusicPickerPlaysButOffersNoChoice) {
    Tap("MusicButton");
    const Ref<SelectMusicDialog> dialog = WaitForDialog<SelectMusicDialog>();
    WaitFor("a loaded row", [&] { return !dialog->Panels().empty() && dialog->Panels()[0]->AudioClip(); });
    const Ref<AudioTagPanel> row = dialog->Panels()[0];
    EXPECT_FALSE(row->Owner()->FindDescendant("SelectButton")->IsActiveSelf());
    EXPECT_TRUE(row->Owner()->FindDescendant("PlayButton")->IsActiveSelf());
    // Calls the handler directly, past the hidden button: read-only has to hold in the handler
    // itself and not just in what is shown.
    row->OnSelectButton();
    Step(SETTLE_SECONDS);
    EXPECT_TRUE(HasDialog<SelectMusicDialog>());
}

TEST_F(Pickers, MergeBundleListsEachNameOnceTheFirstListFirst) {
    const QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    // The relative names below, one.txt and two.txt, are written here. It also lets the test look
    // for a stray bundles.txt in the working folder.
    QDir::setCurrent(folder.path());
    WriteFile("one.txt", "b1\nshared\nb1\n");
    WriteFile("two.txt", "shared\nb2\n");
    Tap("BundlesButton");
    WaitForDialog<BooksBundlesDialog>();
    Tap("SaveButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#saveBundlesBooksEmpty")));
    EXPECT_FALSE(QFile::exists("bundles.txt"));
    Tap("OkButton");
    WaitUntilClosed<Alert>();

    // A list that is not there is named.
    Tap("PathInput2");
    Type(folder.filePath("gone.txt"));
    Tap("SaveButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(
        Translate("#saveBundlesBooksMissing", {{"paths", QDir::toNativeSeparators(folder.filePath("gone.txt"))}})));
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    // The missing path has to go before the next save, which would otherwise stop at the same
    // message again.
    Find("PathInput2")->GetComponent<TextInput>()->SetText("");

    // The first and third inputs are used and the second stays empty, so an unused input between
    // two lists must be skipped. The merge gives b1 and shared from one.txt, then b2 from two.txt.
    Tap("PathInput1");
    Type(folder.filePath("one.txt"));
    Tap("PathInput3");
    Type(folder.filePath("two.txt"));
    Tap("SaveButton");
    WaitForDialog<ExportedAlert>();
    // Into the export folder, as every export, and named whole.
    const QString path = QDir(ExportFiles::Folder()).filePath("bundles.txt");
    EXPECT_TRUE(Shows(Translate("#saveBundlesBooksSuccess")));
    EXPECT_TRUE(Shows(path)) << VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(QFile::exists("bundles.txt")) << "nothing in the working folder";
    // Opens the file anew on each call, since the saves below replace it. A file that cannot be
    // opened reads as no bytes, which fails the comparison instead of stopping the test.
    const auto read = [&path] {
        QFile merged(path);
        return merged.open(QIODevice::ReadOnly) ? merged.readAll() : QByteArray();
    };
    EXPECT_EQ(read(), "b1\nshared\nb2\n");
    Tap("OkButton");
    WaitUntilClosed<ExportedAlert>();

    // A list that is there is replaced only on Yes.
    Find("PathInput3")->GetComponent<TextInput>()->SetText("");
    Tap("SaveButton");
    WaitForDialog<ConfirmKeeping>();
    EXPECT_TRUE(Shows(path));
    Tap("NoButton");
    WaitUntilClosed<ConfirmKeeping>();
    // Only one.txt is still entered, so a write would have left b1 and shared. That b2 is still
    // there shows that No left the file alone; after Yes it is gone.
    EXPECT_EQ(read(), "b1\nshared\nb2\n");
    EXPECT_FALSE(HasDialog<ExportedAlert>());
    Tap("SaveButton");
    WaitForDialog<ConfirmKeeping>();
    Tap("YesButton");
    WaitForDialog<ExportedAlert>();
    EXPECT_EQ(read(), "b1\nshared\n");
    EXPECT_TRUE(HasDialog<BooksBundlesDialog>());
    Tap("OkButton");
    WaitUntilClosed<ExportedAlert>();

    // A folder in the way of the list: replacing it fails, and that is said with the path, never that it is written.
    ASSERT_TRUE(QFile::remove(path));
    // A folder of that name counts as something already there, so the question still comes first
    // and the failure follows the Yes.
    ASSERT_TRUE(QDir().mkpath(path));
    Tap("SaveButton");
    WaitForDialog<ConfirmKeeping>();
    Tap("YesButton");
    WaitForDialog<PathAlert>();
    EXPECT_TRUE(Shows(Translate("#saveBundlesBooksFailed")));
    EXPECT_TRUE(Shows(QDir::toNativeSeparators(path))) << VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(HasDialog<ExportedAlert>());
    // The temporary folder is deleted when `folder` goes out of scope, so the working folder has
    // to leave it before.
    QDir::setCurrent(previous);
}

TEST_F(Pickers, BackgroundsFilterByBothTagsNewestFirstAndTilesShowWhatTheyPick) {
    const auto service = Get<ContentPreviewService>();
    // An optional tells no pick at all from a pick: an empty one is unequal to every id, so the
    // last check fails if the callback did not run.
    std::optional<QString> picked;
    Dialogs()->ShowModal<SelectBackgroundDialog>(
        QString("#selectBackground"), service->GetBackgrounds(),
        Action<ContentViewModel>([&picked](const ContentViewModel& item) { picked = item.Id; }), Action<>(), false);
    const Ref<SelectBackgroundDialog> dialog = WaitForDialog<SelectBackgroundDialog>();
    WaitFor("the tiles", [&] { return !dialog->ShownTiles().empty(); });
    const QStringList ids = [&] {
        QStringList list;
        for (const ContentViewModel& item : dialog->CurrentItems()) {
            list.append(item.Id);
        }
        return list;
    }();
    for (const char* id : {"bBlack", "bCottage", "vStorm"}) {
        EXPECT_TRUE(ids.contains(id)) << id;
    }

    const Ref<TagsPanel> bar = dialog->Owner()->GetComponentInChildren<TagsPanel>();
    // The toggles are told apart by their label and not by their place, so new tags in the sample
    // data do not turn this into a tap on another tag.
    for (const Ref<SceneObject>& toggle : bar->Owner()->FindDescendant("TagsContainer")->Children()) {
        const QString tag = toggle->FindDescendant("TitleText")->GetComponent<UILabel>()->Text();
        if (tag == "sea" || tag == "day") {
            Tap(toggle->FindDescendant("Toggle"));
        }
    }
    Step(SETTLE_SECONDS);
    QStringList filtered;
    for (const ContentViewModel& item : dialog->CurrentItems()) {
        filtered.append(item.Id);
    }
    EXPECT_EQ(filtered, QStringList({"bFerry", "bHarbourDay", "bCliffDay", "bHarbourDusk"}));
    Shot("SelectBackgroundDialogTags");

    Tap("ClearButton");
    Tap("SearchInput");
    Type(" cliff ");
    Step(SETTLE_SECONDS);
    EXPECT_EQ(dialog->CurrentItems().size(), 3u);

    Tap(dialog->ShownTiles().front()->Owner());
    WaitUntilClosed<SelectBackgroundDialog>();
    // Three backgrounds match "cliff". The picked id must be that of the tile that stood first,
    // which ties what a tile shows to what its tap returns.
    EXPECT_EQ(picked, "bCliffNight");
}

TEST_F(Pickers, FastScrollingLeavesEachTileShowingWhatItPicks) {
    const auto service = Get<ContentPreviewService>();
    Dialogs()->ShowModal<SelectBackgroundDialog>(QString("#selectBackground"), service->GetBackgrounds(),
                                                 Action<ContentViewModel>(), Action<>(), false);
    const Ref<SelectBackgroundDialog> dialog = WaitForDialog<SelectBackgroundDialog>();
    WaitFor("the tiles", [&] { return !dialog->ShownTiles().empty(); });
    const Ref<ScrollView> scroll = dialog->Owner()->FindDescendant("Scroll")->GetComponent<ScrollView>();
    for (int i = 0; i < 6; ++i) {
        // The position alternates between 0 and 1, one end of the list and the other, with a
        // single step between. Tiles get new items while previews of the old ones may still be
        // loading.
        scroll->SetNormalizedPosition({0, float(i % 2)});
        Step();
    }
    Step(2);
    for (const Ref<ContentItemPanel>& tile : dialog->ShownTiles()) {
        // A preview that came late and was added beside the right one would make two children.
        ASSERT_EQ(tile->Owner()->ChildCount(), 1) << tile->Content()->Id.toStdString();
        const Ref<SceneObject> name = tile->Owner()->GetChild(0)->FindDescendant("NameText");
        if (name) {
            // An empty label is accepted. What fails is a label that names another item than the
            // one the tile would pick.
            const QString shown = name->GetComponent<UILabel>()->Text();
            EXPECT_TRUE(shown.isEmpty() || shown == tile->Content()->Id) << shown.toStdString();
        }
    }
}

TEST_F(Pickers, AReadOnlyBackgroundPickerShowsTheBackgroundLargeAndSavesItAsAPicture) {
    const QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    Tap("BackgroundButton");
    const Ref<SelectBackgroundDialog> dialog = WaitForDialog<SelectBackgroundDialog>();
    WaitFor("the tiles", [&] { return !dialog->ShownTiles().empty(); });
    // The iterator is compared with end() of a second call, so CurrentItems() must return a
    // reference to one container. The assertion stands before the dereference.
    const auto cottage =
        std::ranges::find_if(dialog->CurrentItems(), [](const auto& item) { return item.Id == "bCottage"; });
    ASSERT_NE(cottage, dialog->CurrentItems().end());
    dialog->OnSelect(*cottage);
    const Ref<BackgroundBigPreview> preview = WaitForDialog<BackgroundBigPreview>();
    Step(1);
    Shot("BackgroundBigPreviewCottage");
    EXPECT_TRUE(HasDialog<SelectBackgroundDialog>());
    // Each save says where the picture is written; the preview stays for another. The second replaces the first once
    // the author says so.
    const QString path = QDir(ExportFiles::Folder()).filePath("Backgrounds/bCottage.png");
    // The first pass expects no bCottage.png in the export folder yet, as it waits for no
    // question. The second finds the file of the first and has to confirm.
    for (int save = 0; save < 2; ++save) {
        Tap("SaveButton");
        if (save > 0) {
            WaitForDialog<ConfirmKeeping>();
            Tap("YesButton");
        }
        WaitForDialog<ExportedAlert>();
        EXPECT_TRUE(Shows(QDir::toNativeSeparators(path))) << "the whole path";
        Tap("OkButton");
        WaitUntilClosed<ExportedAlert>();
        EXPECT_TRUE(HasDialog<BackgroundBigPreview>());
    }
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(2048, 2048));
    EXPECT_TRUE(saved.hasAlphaChannel());
    // The corner is fully transparent and the middle is not: the background is drawn on a clear
    // square and the saved file keeps its alpha.
    EXPECT_EQ(qAlpha(saved.pixel(0, 0)), 0);
    EXPECT_GT(qAlpha(saved.pixel(1024, 1024)), 0);
    // A click anywhere else closes it, and leaves the picker open.
    TapAt(preview->Owner()->FindDescendant("Stage")->WorldRect().Center());
    WaitUntilClosed<BackgroundBigPreview>();
    EXPECT_TRUE(HasDialog<SelectBackgroundDialog>());
    QDir::setCurrent(previous);
}

} // namespace
} // namespace Taleon::Editor
