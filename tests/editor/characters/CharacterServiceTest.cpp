/*
 * Runs the character service against the test server, with no editor window open. Most tests
 * change a character through the service and then read it again, by the service or by a direct
 * call to the editor API, so that what is checked is what was stored and not the object in hand.
 * The draft and the released cast are kept apart throughout: an update touches the draft, and a
 * release brings the two together. The last tests send the API requests themselves to choose the
 * role and the parameters.
 */
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/support/EditorTest.h"
#include "platform/device/Application.h"
#include "platform/storage/Files.h"

#include <QDir>

namespace Taleon::Editor {
namespace {

constexpr int LIGHTHOUSE = 1;

class Characters : public EditorTest {
protected:
    void SetUp() override { StartAs(UserRole::ADMIN); }

    static Ref<EditorCharacterService> Service() { return Get<EditorCharacterService>(); }

    Ref<Character> Named(int bookId, const QString& name) { return Await(Service()->GetActorByBook(bookId, name)); }

    // The character travels as JSON text inside a form parameter, so it is parsed once more here.
    // `Last` takes the latest request that fits the pattern, so this belongs right after the call
    // to be looked at, before another character request is sent.
    StandIn::Json SentCharacter() {
        return StandIn::Json::parse(Server().Last("editor-api/characters/*").Params.at("character").get<std::string>());
    }
};

TEST_F(Characters, ListsComeHeroFirstAndActorsAreFoundByTheirExactName) {
    const auto cast = Await(Service()->GetByBook(LIGHTHOUSE));
    ASSERT_FALSE(cast.empty());
    EXPECT_TRUE(cast.front()->Hero);
    EXPECT_TRUE(Named(LIGHTHOUSE, "elias"));
    EXPECT_FALSE(Named(LIGHTHOUSE, "Elias"));
    EXPECT_TRUE(Await(Service()->ContainsHero(LIGHTHOUSE)));

    // The hero stands last on purpose: a, b, hero must become hero, a, b. It moves to the front
    // and the others keep their order.
    std::vector<Ref<Character>> mixed;
    for (const auto& [name, hero] : {std::pair("a", false), std::pair("b", false), std::pair("hero", true)}) {
        mixed.push_back(New<Character>(Character{.Name = name, .Hero = hero}));
    }
    EXPECT_EQ(EditorCharacterService::GetActorNames(EditorCharacterService::HeroFirst(mixed)),
              (QStringList{"hero", "a", "b"}));
}

TEST_F(Characters, ANewCharacterIsSentWholeAndStoredUnderAFreshId) {
    const Ref<Character> cat = Await(Service()->Create(LIGHTHOUSE, "stray", CharacterType::CUSTOM));
    const StandIn::Json sent = SentCharacter();
    EXPECT_EQ(sent.at("characterType"), "CUSTOM");
    EXPECT_EQ(sent.at("isCustom"), true);
    EXPECT_FALSE(sent.contains("bookName") || sent.contains("avatarPosition"));
    EXPECT_EQ(sent.at("customPrefabId"), "cBosun");
    EXPECT_NE(cat->Id, 0);
    EXPECT_EQ(cat->CharacterId, cat->Id);
    EXPECT_FALSE(cat->Released);
    EXPECT_EQ(Await(Service()->GetById(cat->Id))->Name, "stray");

    const Ref<Character> hero = Await(Service()->GetHeroByBook(LIGHTHOUSE));
    Service()->CreateCharacterLink(cat->Id, hero->Id);
    // Creating the link hands back nothing to await, so the test waits for the request to arrive
    // before it reads the link from both ends.
    WaitFor("the link", [&] { return Server().Count("editor-api/characters/createCharacterLink") == 1; });
    EXPECT_TRUE(Await(Service()->GetById(cat->Id))->Link);
    EXPECT_TRUE(Await(Service()->GetHeroByBook(LIGHTHOUSE))->HasLinks);
    EXPECT_EQ(Await(Service()->GetParentCharacter(cat->Id))->Id, hero->Id);
    EXPECT_EQ(Await(Service()->GetCharactersByParent(hero->Id)).size(), 1U);
}

TEST_F(Characters, AnUpdateIsUnreleasedUntilTheCastIsReleasedAndTheGameThenReadsIt) {
    const Ref<Character> nadia = Named(LIGHTHOUSE, "nadia");
    ASSERT_TRUE(nadia->Released);
    // Only the object in hand changes here. It keeps its old UpdateTime after the save, which
    // gives the stored record's time something to be compared with.
    nadia->Clothes.front()->Items.begin()->second->PosX = 30;
    const CharacterUpdateResult result = Await(Service()->UpdateCharacter(nadia));
    ASSERT_TRUE(result.Succeed && result.Result);
    EXPECT_FALSE(result.Result->Released);
    EXPECT_GT(result.Result->UpdateTime, nadia->UpdateTime);

    EXPECT_TRUE(Await(Service()->Release(LIGHTHOUSE)));
    EXPECT_TRUE(Named(LIGHTHOUSE, "nadia")->Released);
    // The released cast is counted twice, once through the editor's service and once through the
    // game's own call with `useDraft` off; both must have the same size.
    const auto released = Await(Service()->GetReleasedByBook(LIGHTHOUSE));
    Server().CreatePlayer("reader");
    const auto game = Server().Call("characters/byBook", {{"bookId", LIGHTHOUSE}, {"useDraft", false}});
    EXPECT_EQ(game.size(), released.size());
    EXPECT_EQ(Named(LIGHTHOUSE, "ines")->Released, true) << "a character never released is released with its cast";
}

TEST_F(Characters, ACleanupTakesOutUnknownItemsAndKeepsOnlyItsLatestReport) {
    const Ref<Character> nadia = Named(LIGHTHOUSE, "nadia");
    // The unknown hat goes in through an ordinary update, so the server already stores it when the
    // cleanup runs.
    nadia->Clothes.front()->PutItem(ClothesItemType::HAT, New<ClothesItem>(ClothesItem{{"fRetired"}}));
    ASSERT_TRUE(Await(Service()->UpdateCharacter(nadia)).Succeed);
    const auto cleaned = Await(Service()->CleanCharactersByBook(LIGHTHOUSE));
    const auto kept = std::ranges::find_if(cleaned, [](const auto& it) { return it->Name == "nadia"; });
    // This has to be an assertion that stops the test, as the iterator is dereferenced in the next
    // step.
    ASSERT_NE(kept, cleaned.end());
    EXPECT_FALSE((*kept)->Clothes.front()->ContainsAnyItem(ClothesItemType::HAT));
    const QString file = QDir(Application::PersistentDataPath()).filePath(EditorCharacterService::OLD_RESOURCES_LOGS);
    EXPECT_TRUE(QString::fromUtf8(Files::ReadAll(file)).contains("fRetired"));

    // The second book has nothing to take out, yet its cleanup still rewrites the report. An empty
    // file shows that the earlier report was replaced and not added to.
    Await(Service()->CleanCharactersByBook(2));
    EXPECT_TRUE(Files::ReadAll(file).isEmpty());
}

TEST_F(Characters, TheEditorReadsWhatItLeftAndAsksForTheReleasedCastByName) {
    const QString token = EditorToken(UserRole::LIMITED_EDITOR);
    // Flattens the answer to one entry for each preset, such as "elias/Harbour", so that a single
    // `contains` checks the character and the preset together.
    const auto names = [&](const StandIn::Json& params) {
        QStringList found;
        for (const auto& character : PostEditorApi("characters/byBook", token, params).Parsed()) {
            for (const auto& preset : character.at("clothes")) {
                found << QString::fromStdString(character.at("name").get<std::string>() + "/" +
                                                preset.at("name").get<std::string>());
            }
        }
        return found;
    };
    // Harbour is in the draft only and Sunday in the released cast only, so the two names tell
    // which version came back. Without `useDraft` the answer is the draft, the same as with
    // `true`.
    EXPECT_TRUE(names({{"bookId", LIGHTHOUSE}}).contains("elias/Harbour"));
    EXPECT_TRUE(names({{"bookId", LIGHTHOUSE}, {"useDraft", true}}).contains("elias/Harbour"));
    EXPECT_TRUE(names({{"bookId", LIGHTHOUSE}, {"useDraft", false}}).contains("elias/Sunday"));
    EXPECT_FALSE(names({{"bookId", LIGHTHOUSE}, {"useDraft", false}}).contains("elias/Harbour"));
    const int eliasId = Named(LIGHTHOUSE, "elias")->Id;
    // A character without a parent is no error: the server answers JSON null, and the service
    // turns that into an empty reference.
    EXPECT_TRUE(PostEditorApi("characters/getParentCharacter", token, {{"childId", eliasId}}).Parsed().is_null());
    EXPECT_FALSE(Await(Service()->GetParentCharacter(eliasId)));
}

// A content manager changes every character's looks, also in a book that is not theirs; deleting is the
// administrator's alone.
TEST_F(Characters, AContentManagerChangesEveryCastAndOnlyTheAdministratorDeletes) {
    const Ref<Character> nadia = Named(LIGHTHOUSE, "nadia");
    const StandIn::Json form = {{"character", JsonRules::ToText(nadia->ToJson()).toStdString()}};
    EXPECT_EQ(PostEditorApi("characters/update", EditorToken(UserRole::CM), form).Parsed().value("succeed", false),
              true);
    EXPECT_EQ(PostEditorApi("characters/update", EditorToken(UserRole::EDITOR), form).Parsed().value("succeed", false),
              true);
    // The refusal is read from the body's `code`. An answer without one would give the default 0
    // and fail the check.
    EXPECT_EQ(PostEditorApi("characters/delete", EditorToken(UserRole::REVIEWER), {{"characterId", nadia->Id}})
                  .Parsed()
                  .value("code", 0),
              106);
}

} // namespace
} // namespace Taleon::Editor
