#include "http/AnswersInFlight.h"

#include <gtest/gtest.h>

#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>

namespace Taleon::Standin {
namespace {

constexpr std::size_t KB = 1024;
constexpr std::size_t MB = 1024 * KB;

/// Room in memory for 64 KB, and a file in a folder of the test's own.
class HeldAnswers : public testing::Test {
protected:
    HeldAnswers()
        : _folder(std::filesystem::temp_directory_path() / ("answers-test-" + std::to_string(::getpid()))),
          _answers(64 * KB, (std::filesystem::create_directories(_folder), _folder)) {}
    ~HeldAnswers() override { std::filesystem::remove_all(_folder); }

    /// Holds `text` under `name`, counting how often its source is opened and how long its longest piece was.
    SharedText Hold(const std::string& name, const std::string& text) {
        return _answers.Hold(name, [&] {
            ++_opened;
            return TextSource{.Length = text.size(), .Read = [&](const TextSource::Take& take) {
                                  for (std::size_t at = 0; at < text.size(); at += 4 * KB) {
                                      take(std::string_view(text).substr(at, 4 * KB));
                                  }
                              }};
        });
    }

    std::filesystem::path _folder;
    AnswersInFlight _answers;
    int _opened = 0;
};

// A long text lies in the file and costs no memory, however many hold it; it is read once for all who share its name,
// and its disk is given back once nobody holds it, a region at a time while others are still held.
TEST_F(HeldAnswers, ALongTextLiesInTheFileOnceForAllWhoHoldItAndItsDiskComesBack) {
    const std::string first(3 * MB, 'a');
    const std::string second(2 * MB + 1, 'b');
    SharedText held = Hold("first", first);
    ASSERT_TRUE(held->InFile());
    EXPECT_EQ(held->Length(), first.size());
    EXPECT_EQ(held->Copy(), first);
    std::vector<SharedText> sharing;
    for (int i = 0; i < 100; ++i) {
        sharing.push_back(Hold("first", first));
        EXPECT_EQ(sharing.back(), held);
    }
    const SharedText other = Hold("second", second);
    EXPECT_EQ(other->Copy(), second);
    EXPECT_EQ(_opened, 2);
    EXPECT_EQ(_answers.InMemory(), 0U);
    EXPECT_GE(_answers.File().DiskBytes(), first.size() + second.size());

    held.reset();
    sharing.clear();
    EXPECT_LT(_answers.File().BytesKept(), 3 * MB);
    EXPECT_LT(_answers.File().DiskBytes(), 3 * MB) << "the first text's region kept its disk";
    EXPECT_EQ(other->Copy(), second);
    // Let go, its name is read afresh.
    EXPECT_EQ(Hold("first", first)->Copy(), first);
    EXPECT_EQ(_opened, 3);
}

// Texts of many lengths come and go in a mixed order, taking the stretches that others left: each reads back as it
// was written, whoever was let go around it, and the file takes no disk once none is held.
TEST_F(HeldAnswers, RegionsThatAreTakenAgainNeverOverlap) {
    std::mt19937 random(86);
    std::map<int, std::pair<std::string, SharedText>> held;
    for (int round = 0; round < 400; ++round) {
        if (!held.empty() && random() % 3 == 0) {
            auto chosen = held.begin();
            std::advance(chosen, static_cast<long>(random() % held.size()));
            held.erase(chosen);
            continue;
        }
        std::string text(16 * KB + random() % (200 * KB), static_cast<char>('a' + round % 26));
        text.front() = static_cast<char>(round % 128);
        SharedText kept = Hold("text " + std::to_string(round), text);
        ASSERT_TRUE(kept->InFile());
        held.emplace(round, std::pair(std::move(text), std::move(kept)));
    }
    for (const auto& [round, text] : held) {
        EXPECT_EQ(text.second->Copy(), text.first) << "text " << round;
    }
    held.clear();
    EXPECT_EQ(_answers.File().BytesKept(), 0U);
    EXPECT_EQ(_answers.File().DiskBytes(), 0U);
}

// Short texts are held in memory within its bound, each once: past it, a text is refused as memory that runs short,
// until the room comes back.
TEST_F(HeldAnswers, ShortTextsAreHeldInMemoryWithinItsBound) {
    const std::string text(15 * KB, 's');
    std::vector<SharedText> held;
    for (int i = 0; i < 4; ++i) {
        held.push_back(Hold("short " + std::to_string(i), text));
        EXPECT_FALSE(held.back()->InFile());
        EXPECT_EQ(Hold("short " + std::to_string(i), text), held.back());
    }
    EXPECT_EQ(_answers.InMemory(), 4 * text.size());
    EXPECT_THROW(Hold("one too many", text), NoRoomForAnswers);
    held.pop_back();
    EXPECT_EQ(Hold("one too many", text)->Bytes, text);
    held.clear();
    EXPECT_EQ(_answers.InMemory(), 0U);
}

// Where the file cannot be made, a long text is held in memory, within the same bound, and only where as much again
// stays free beside it: long texts always leave room for shorter ones. Pieces that are kept go in the file one after
// another.
TEST_F(HeldAnswers, WithoutItsFileALongTextTakesMemoryWithinTheBoundAndLeavesRoomForShorterOnes) {
    AnswersInFlight nowhere(64 * KB, _folder / "missing");
    const std::string longest(30 * KB, 'f');
    const std::string shorter(17 * KB, 's');
    const SharedText held = nowhere.Hold("", [&] { return TextSource::Of(longest); });
    EXPECT_FALSE(held->InFile());
    EXPECT_EQ(nowhere.InMemory(), longest.size());
    EXPECT_THROW(nowhere.Hold("", [&] { return TextSource::Of(longest); }), NoRoomForAnswers);
    const SharedText short1 = nowhere.Hold("", [&] { return TextSource::Of(shorter); });
    EXPECT_EQ(short1->Bytes, shorter);
    EXPECT_EQ(nowhere.Keep({"head", "body"}), nullptr);

    const SharedText kept = _answers.Keep({"head ", "", "and body"});
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Copy(), "head and body");
}

// The file takes a region only within its bound, and only where the disk keeps the database's room free beside it,
// before a byte of the text is read: past either, a long text is held in memory as where there is no file.
TEST_F(HeldAnswers, TheFileTakesNoMoreThanItsBoundNorTheDatabasesRoom) {
    AnswersInFlight bounded(64 * KB, _folder, {.Bytes = 3 * MB, .DiskKept = 0});
    const std::string text(2 * MB, 'a');
    const auto source = [&](int& read) {
        return [&] {
            return TextSource{.Length = text.size(), .Read = [&](const TextSource::Take& take) {
                                  ++read;
                                  take(text);
                              }};
        };
    };
    int read = 0;
    const SharedText first = bounded.Hold("first", source(read));
    ASSERT_TRUE(first->InFile());
    EXPECT_EQ(read, 1);
    read = 0;
    EXPECT_THROW(bounded.Hold("second", source(read)), NoRoomForAnswers);
    EXPECT_EQ(read, 0) << "read before its room was taken";
    EXPECT_LE(bounded.File().DiskBytes(), 3 * MB);
    EXPECT_EQ(bounded.Keep({std::string_view(text)}), nullptr);

    struct statvfs disk{};
    ASSERT_EQ(::statvfs(_folder.c_str(), &disk), 0);
    // More than the disk holds: no region ever leaves that free beside it, whatever others write meanwhile.
    const std::uint64_t whole = static_cast<std::uint64_t>(disk.f_blocks) * disk.f_frsize;
    AnswersInFlight beside(64 * KB, _folder, {.Bytes = 1024 * MB, .DiskKept = whole});
    EXPECT_THROW(beside.Hold("third", source(read)), NoRoomForAnswers);
    EXPECT_EQ(beside.File().DiskBytes(), 0U);
    const std::string fits(20 * KB, 'f');
    EXPECT_FALSE(beside.Hold("", [&] { return TextSource::Of(fits); })->InFile());
}

} // namespace
} // namespace Taleon::Standin
