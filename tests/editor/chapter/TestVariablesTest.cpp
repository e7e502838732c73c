#include "editor/chapter/service/TestVariablesService.h"
#include "editor/support/EditorTest.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

constexpr int CHAPTER = 101; // The first chapter of "The Lighthouse", book 1.

class TestVariablesSets : public EditorTest {
protected:
    void SetUp() override { StartAs(UserRole::EDITOR); }
};

TEST_F(TestVariablesSets, ASetTravelsAsJsonTextAndComesBackWithItsNamesCamelCased) {
    const Ref<TestVariablesService> service = Get<TestVariablesService>();
    EXPECT_FALSE(Await(service->GetTestVariable(CHAPTER)));

    TestVariables set;
    set.ChapterId = CHAPTER;
    set.Variables.Set("Gold", "9");
    set.Variables.Set("name", "Ann Lee");
    set.Characteristics.Set("strength", "3");
    set.Relations.Set("Mark", "-12");
    service->Save(set);
    WaitFor("the save", [this] { return Server().Count("editor-api/testVariables/save") == 1; });
    EXPECT_EQ(Server().Last("editor-api/testVariables/save").Param("testVariables"),
              R"({"chapterId":101,"variables":{"gold":"9","name":"Ann Lee"},"characteristics":{"strength":"3"},)"
              R"("relations":{"mark":"-12"}})");

    const Ref<TestVariables> read = Await(service->GetTestVariable(CHAPTER));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ChapterId, CHAPTER);
    EXPECT_EQ(read->Variables.Get("gold"), "9");
    EXPECT_EQ(read->Relations.Get("mark"), "-12");

    const Ref<TestVariables> copy = TestVariablesService::Copy(*read);
    EXPECT_EQ(copy->ChapterId, 0);
    EXPECT_EQ(copy->Characteristics.Get("strength"), "3");
}

} // namespace
} // namespace Taleon::Editor
