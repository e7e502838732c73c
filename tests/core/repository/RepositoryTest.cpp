/*
 * Checks repositories that keep models under a key, in the stored settings or in memory. Tests
 * also read or write the settings directly, to see what a repository puts there and how it takes
 * an entry it did not write.
 */
#include "core/repository/LocalPrefsRepository.h"
#include "core/repository/MemoryRepository.h"
#include "platform/storage/StoredSettings.h"
#include "support/SceneTest.h"

namespace Taleon {
namespace {

struct Login {
    QString UserId;
    std::optional<int> Age;

    // The names and their order appear in the stored JSON, so renaming a field here changes the
    // stored text.
    static constexpr auto FIELDS = Fields(FIELD(UserId), FIELD(Age));
};

using Repositories = SceneTest;

TEST_F(Repositories, AStoredModelKeepsItsDeclaredNamesAndIsCached) {
    LocalPrefsSingleRepository<Login> repository("login");
    const auto login = New<Login>("7");
    repository.Set(login);

    // An optional without a value is written as null, not left out.
    EXPECT_EQ(StoredSettings::GetString("login"), R"({"UserId":"7","Age":null})");
    EXPECT_EQ(repository.Get(), login);
    EXPECT_EQ(LocalPrefsRepository<Login>().Require("login")->UserId, "7");
    repository.Delete();
    EXPECT_THROW(repository.Require(), NullReferenceException);
}

TEST_F(Repositories, AProtectedModelStaysOutOfTheSettings) {
    LocalPrefsSingleRepository<Login>("login", PrefsStore::PROTECTED).Set(New<Login>("7"));
    EXPECT_FALSE(StoredSettings::HasKey("login"));
    EXPECT_TRUE(LocalPrefsSingleRepository<Login>("login", PrefsStore::PROTECTED).Exists());
}

TEST_F(Repositories, AnEntryMayExistWithoutAModel) {
    // Exists answers for the key alone, so an empty text counts as an entry although no model can
    // be read from it.
    StoredSettings::SetString("blank", "");
    EXPECT_TRUE(LocalPrefsRepository<Login>().Exists("blank"));
    EXPECT_FALSE(LocalPrefsRepository<Login>().Get("blank"));

    MemoryRepository<Login> memory;
    memory.Set("none", nullptr);
    EXPECT_TRUE(memory.Exists("none"));
    EXPECT_THROW(memory.Require("none"), NullReferenceException);
    // An empty key is refused even with a valid model.
    EXPECT_THROW(memory.Set("", New<Login>()), NullReferenceException);
}

} // namespace
} // namespace Taleon
