#include "editor/support/EditorTest.h"

#include <QCryptographicHash>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

constexpr int CHAPTER = 101;

// The stand-in's "scripts/" paths of the editor's API, and what the game then reads.
class ScriptPaths : public EditorTest {
protected:
    // Meant for calls that should succeed: a status other than 200 fails the test, though the body
    // is still parsed and returned. Tests of a refusal call PostEditorApi directly.
    StandIn::Json Post(const QString& path, UserRole role, const StandIn::Json& params) const {
        const StandIn::Reply reply = PostEditorApi(path, EditorToken(role), params);
        EXPECT_EQ(reply.Status, 200) << path.toStdString();
        return reply.Parsed();
    }

    // `prevId` and `prevIndex` name the snapshot that the text was based on. An outdated pair
    // still gets a 200 reply, with `conflicting` set, so this helper serves both cases.
    StandIn::Json Save(UserRole role, int prevId, int prevIndex, const char* text) const {
        return Post("scripts/save", role,
                    {{"chapterId", CHAPTER},
                     {"prevHistoryId", prevId},
                     {"prevIndex", prevIndex},
                     {"text", text},
                     {"description", "note"}});
    }

    /// The script that a reader of the game gets.
    std::string ReaderScript() const {
        const std::string device = "reader";
        // The proof is the hex MD5 of the account id plus a fixed suffix, so it has to be derived
        // from the same `device` that is sent as `accountId`.
        const QByteArray proof =
            QCryptographicHash::hash(QByteArray::fromStdString(device + "_standin"), QCryptographicHash::Md5).toHex();
        const auto auth = Server()
                              .Send("POST", "/api/auth/register",
                                    {{"accountId", device}, {"accountType", 1}, {"deviceToken", proof.toStdString()}})
                              .Parsed();
        const QByteArray token = QByteArray::fromStdString(auth.at("tokenPair").at("accessToken").get<std::string>());
        return Server()
            .Send("POST", "/api/scripts/getScriptByDraft", {{"chapterId", CHAPTER}},
                  "Authorization: Bearer " + token + "\r\n")
            .Parsed()
            .at("script");
    }

    // Lets the const helpers above reach the fixture's server. The `EditorTest::` qualifier is
    // essential: without it the call would find this function again and recurse without end.
    StandIn& Server() const { return const_cast<ScriptPaths*>(this)->EditorTest::Server(); }
};

TEST_F(ScriptPaths, SaveTheNextIndexAndMarkASaveOverAnOlderSnapshot) {
    const auto first = Post("scripts/currentSnapshot", UserRole::EDITOR, {{"chapterId", CHAPTER}});
    EXPECT_EQ(first.at("index"), 1);
    const auto saved = Save(UserRole::EDITOR, first.at("id"), 1, "*label two");
    EXPECT_FALSE(saved.at("conflicting"));
    EXPECT_EQ(saved.at("current").at("index"), 2);
    EXPECT_EQ(saved.at("current").at("author"), "Egor Editor");

    // Still names index 1 although the save above made index 2. The text is kept as index 3 and
    // marked as conflicting, not rejected.
    const auto late = Save(UserRole::REVIEWER, first.at("id"), 1, "*label three");
    EXPECT_TRUE(late.at("conflicting"));
    EXPECT_EQ(late.at("current").at("index"), 3);
    EXPECT_EQ(late.at("current").at("status"), 1);

    // The chapter has reached index 3, so a limit of 2 cuts the list, which starts with the
    // newest.
    const auto history = Post("scripts/snapshots", UserRole::EDITOR, {{"chapterId", CHAPTER}, {"limit", 2}});
    ASSERT_EQ(history.at("snapshots").size(), 2U);
    EXPECT_EQ(history.at("snapshots")[0].at("text"), "*label three");
    EXPECT_EQ(history.at("current").at("index"), 3);
    EXPECT_EQ(Post("scripts/snapshot", UserRole::EDITOR, {{"snapshotId", saved.at("current").at("id")}}).at("text"),
              "*label two");

    const auto scripts = Post("scripts/getScriptsByBook", UserRole::EDITOR, {{"bookId", 1}});
    EXPECT_EQ(scripts[0].at("chapter"), 1);
    EXPECT_EQ(scripts[0].at("script"), "*label three");
}

TEST_F(ScriptPaths, PublishTheSavedSnapshotForReadersByAnAdministratorAlone) {
    const auto current = Post("scripts/currentSnapshot", UserRole::ADMIN, {{"chapterId", CHAPTER}});
    const auto saved =
        Save(UserRole::ADMIN, current.at("id"), current.at("index"), "*label published\nThe lamp is lit.");
    const int snapshotId = saved.at("current").at("id");
    EXPECT_EQ(PostEditorApi("scripts/publish", EditorToken(UserRole::REVIEWER),
                            {{"chapterId", CHAPTER}, {"snapshotId", snapshotId}})
                  .Parsed()
                  .at("code"),
              106);

    const auto revision =
        Post("scripts/publish", UserRole::ADMIN,
             {{"chapterId", CHAPTER}, {"snapshotId", snapshotId}, {"description", "out"}, {"engineVersion", 1}});
    // The chapter starts with one revision. Index 2 here also shows that the reviewer's refused
    // attempt added none.
    EXPECT_EQ(revision.at("index"), 2);
    EXPECT_EQ(revision.at("engineVersion"), 1);
    EXPECT_EQ(Post("scripts/currentRevision", UserRole::EDITOR, {{"chapterId", CHAPTER}}).at("id"), revision.at("id"));
    EXPECT_EQ(Post("scripts/revisions", UserRole::EDITOR, {{"chapterId", CHAPTER}, {"limit", 50}}).size(), 2U);
    EXPECT_EQ(ReaderScript(), "*label published\nThe lamp is lit.");
}

// The administrator saves, another author saves after, the administrator confirms publishing: what the administrator
// saved and checked is named, the newer text is nobody's checked one, and the refusal says why.
TEST_F(ScriptPaths, PublishingIsRefusedWhenSomeoneSavedAfterTheNamedSnapshot) {
    const auto current = Post("scripts/currentSnapshot", UserRole::ADMIN, {{"chapterId", CHAPTER}});
    const auto checked = Save(UserRole::ADMIN, current.at("id"), current.at("index"), "*label checked");
    // Based on the checked snapshot itself, so the refusal below comes from a newer save existing,
    // not from a save on an outdated base.
    Save(UserRole::EDITOR, checked.at("current").at("id"), checked.at("current").at("index"), "*label unchecked");
    const std::string before = ReaderScript();

    // An overtaken snapshot and an id that no save here returned get the same answer.
    for (const StandIn::Json& named : {checked.at("current").at("id"), StandIn::Json(987654)}) {
        const StandIn::Reply refused =
            PostEditorApi("scripts/publish", EditorToken(UserRole::ADMIN),
                          {{"chapterId", CHAPTER}, {"snapshotId", named}, {"engineVersion", 1}});
        EXPECT_EQ(refused.Status, 409);
        EXPECT_EQ(refused.Parsed().at("code"), 1004);
        EXPECT_THAT(refused.Parsed().at("message").get<std::string>(), testing::HasSubstr("newer"));
    }
    // Leaving the id out is a different error from naming an overtaken snapshot: code 201, not
    // 1004.
    EXPECT_EQ(
        PostEditorApi("scripts/publish", EditorToken(UserRole::ADMIN), {{"chapterId", CHAPTER}}).Parsed().at("code"),
        201)
        << "a publication names its snapshot";
    EXPECT_EQ(ReaderScript(), before);
}

TEST_F(ScriptPaths, RefuseASaveToWhoMayNotChangeTheBook) {
    const StandIn::Reply refused =
        PostEditorApi("scripts/save", EditorToken(UserRole::CM), {{"chapterId", CHAPTER}, {"text", "*label no"}});
    EXPECT_EQ(refused.Parsed().at("code"), 106);
    // Index 1 shows that the refused save stored nothing, and the 200 that Post expects shows that
    // this role may still read the chapter.
    EXPECT_EQ(Post("scripts/currentSnapshot", UserRole::CM, {{"chapterId", CHAPTER}}).at("index"), 1);
}

} // namespace
} // namespace Taleon::Editor
