/*
 * Compares the cast of one book as a player and as an administrator read it, with clothes and
 * released flags told apart by character name. Both send the same request for drafts, so any
 * difference in the answers comes from who is asking.
 */
#include "standin/StandInTest.h"

namespace Taleon {
namespace {

using StandInCharacters = StandInTest;
using Json = StandIn::Json;

constexpr int LIGHTHOUSE = 1;
constexpr int ADMINISTRATOR = 1;

// Points into the given cast, which has to outlive the result, so pass a named value and not a
// call's temporary. Null means that no character has the name.
const Json* Named(const Json& cast, const std::string& name) {
    for (const Json& character : cast) {
        if (character["name"] == name) {
            return &character;
        }
    }
    return nullptr;
}

std::vector<std::string> ClothesNames(const Json& character) {
    std::vector<std::string> names;
    for (const Json& preset : character["clothes"]) {
        names.push_back(preset["name"]);
    }
    return names;
}

TEST_F(StandInCharacters, TheGameReadsTheReleasedCastAndAnAdministratorWhatTheEditorLeft) {
    const Json params = {{"bookId", LIGHTHOUSE}, {"useDraft", true}};
    const Json released = Call("characters/byBook", params);
    ASSERT_TRUE(Named(released, "elias"));
    EXPECT_EQ(ClothesNames(*Named(released, "elias")), (std::vector<std::string>{"Default", "Oilskin", "Sunday"}));
    EXPECT_FALSE(Named(released, "ines"));
    EXPECT_TRUE((*Named(released, "nadia"))["released"]);

    const Json drafts = _server.Call("characters/byBook", params, ADMINISTRATOR);
    EXPECT_EQ(ClothesNames(*Named(drafts, "elias")), (std::vector<std::string>{"Default", "Oilskin", "Harbour"}));
    EXPECT_EQ((*Named(drafts, "elias"))["released"], false);
    EXPECT_EQ((*Named(drafts, "ines"))["released"], false);
    EXPECT_EQ((*Named(drafts, "nadia"))["released"], true);
    // An administrator who does not ask for drafts gets as many characters as a player.
    EXPECT_EQ(_server.Call("characters/byBook", {{"bookId", LIGHTHOUSE}, {"useDraft", false}}, ADMINISTRATOR).size(),
              released.size());
}

} // namespace
} // namespace Taleon
