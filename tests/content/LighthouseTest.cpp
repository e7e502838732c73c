/*
 * Plays the "lighthouse" book through without a screen and checks that given choices lead to given
 * lines. For each set of favourite words, a Reader collects the text and answers the choices,
 * while taps drive one engine per chapter until it finishes. The chapters share one story state,
 * which is how an early choice can reach the last chapter.
 */
#include "content/PackedContent.h"
#include "engine/IStoryEngineListener.h"
#include "engine/StoryEngine.h"
#include "engine/expression/ScriptFunctions.h"
#include "engine/method/CallRegistrations.h"
#include "engine/model/ChoiceModel.h"
#include "engine/parser/ScriptParser.h"
#include "engine/state/StoryState.h"

#include <gtest/gtest.h>

namespace Taleon {
namespace {

/// Reads chapters without a screen. It takes the first option that holds one of its favourite words, else the last
/// free one.
class Reader final : public IStoryEngineListener {
public:
    QStringList Favourites;
    QString Transcript;
    // Set while a choice waits for an answer, null otherwise; Tap goes by it to choose or to move
    // on.
    Ref<ChoiceModel> OpenChoice;
    bool Finished = false;

    void ChangeText(const QString& text) override { Transcript += text + "\n"; }
    void CreateChoice(const Ref<ChoiceModel>& choice, bool) override { OpenChoice = choice; }
    void Finish() override { Finished = true; }
    void ChangeActor(const QString&) override {}
    void ChangeEmotion(const QString&, bool) override {}
    void ChangeLastInstruction(const BaseInstruction*) override {}

    void Tap(StoryEngine& engine) {
        if (!OpenChoice) {
            return engine.Next();
        }
        // Taken out before Choose is called, so that a choice opened during that call is kept and
        // not cleared afterwards.
        const Ref<ChoiceModel> choice = std::exchange(OpenChoice, nullptr);
        engine.Choose(choice->ChoiceId, Pick(*choice));
    }

private:
    // The order of the options decides, not that of the favourites: with "Jump" and "steer" as
    // favourites, an option with "steer" listed before one with "Jump" is taken. The match is
    // case-sensitive and ignores the price, so a favourite word can pick a paid option. With no
    // match and no free option the result is 0.
    int Pick(const ChoiceModel& choice) const {
        int lastFree = 0;
        for (const Ref<ChoiceOptionModel>& option : choice.Options) {
            if (std::ranges::any_of(Favourites, [&](const QString& word) { return option->Text.contains(word); })) {
                return option->Id;
            }
            if (option->Price == 0) {
                lastFree = option->Id;
            }
        }
        return lastFree;
    }
};

// Writes choices and scores into the state that outlives the engine. The handlers hold their own
// reference to it. Scores add up: two "propUp" calls of 2 for one name raise it by 4.
void KeepScore(StoryEngine& engine, const Ref<StoryState>& state) {
    engine.SaveChoice = [state](const QString& choice, const QString& option) { state->Choices[choice] = option; };
    engine.RequireCall("propUp").Method([state](StoryEngine&, const CallParameters& call) {
        state->Properties[call.GetString("name")] += call.GetInt("value");
    });
    engine.RequireCall("relationUp").Method([state](StoryEngine&, const CallParameters& call) {
        state->Relations[call.GetString("actor")] += call.GetInt("value");
    });
}

QString ReadTheLighthouse(const QStringList& favourites) {
    // Made once for the whole book; a new state in each chapter would forget the choices made
    // before it.
    const auto state = New<StoryState>();
    const auto reader = New<Reader>();
    reader->Favourites = favourites;
    const nlohmann::json book = PackedContent::Get().Books["lighthouse"];
    for (const auto& chapter : book["chapters"]) {
        const auto engine =
            New<StoryEngine>(ScriptParser().ParseOrFail(PackedContent::Script("lighthouse", chapter)), 0, state);
        engine->RegisterCalls(CallRegistrations::All());
        ScriptFunctions::RegisterAll(*engine, state, 0, {});
        KeepScore(*engine, state);
        engine->StoryController = reader;
        // The reader is shared too, and a flag left from the chapter before would end the loop
        // below without a tap.
        reader->Finished = false;
        engine->Run();
        // The limit stops a chapter that never finishes. The check after the loop then fails, but
        // the remaining chapters are still read.
        for (int taps = 0; taps < 1000 && !reader->Finished; ++taps) {
            reader->Tap(*engine);
        }
        EXPECT_TRUE(reader->Finished);
        engine->Unbind();
    }
    return reader->Transcript;
}

TEST(TheLighthouse, EarlyChoicesDecideTheLastChapter) {
    struct Reading {
        QStringList Favourites;
        QStringList Outcomes;
    };
    // An outcome may stand anywhere in the transcript, which runs over all chapters. Where no
    // favourite matches, the reading depends on the last free option, so reordering a script's
    // options can change it.
    const Reading readings[] = {
        {{"give me a boat", "Jump", "not signing", "iCompass", "Get some sleep", "In the boat", "steer"},
         {"compass does not lie", "The line holds", "one pound", "Chips"}},
        {{"In the boat"}, {"through the glass", "like a cod", "Paragraph nineteen"}},
        {{"Feel along"}, {"storm shutter", "Use the clipboard"}},
        // The romance can be had without paying.
        {{"missed you", "Get some sleep", "give me a boat", "Wade"}, {"bleeding fingers", "You kiss him"}},
        {{"steer", "under the stars"}, {"very slow boat", "You kiss him"}},
    };
    for (const Reading& reading : readings) {
        const QString transcript = ReadTheLighthouse(reading.Favourites);
        for (const QString& outcome : reading.Outcomes) {
            EXPECT_TRUE(transcript.contains(outcome)) << qPrintable(outcome);
        }
    }
}

} // namespace
} // namespace Taleon
