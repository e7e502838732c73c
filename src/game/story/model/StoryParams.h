#pragma once

#include "game/player/model/ProgressResponses.h"

namespace Taleon {

class BlockInstruction;
struct Character;

/// The values with which an author play-tests a chapter, all as texts.
struct TestVariables {
    int ChapterId = 0;
    OrderedMap<QString, QString> Variables;
    OrderedMap<QString, QString> Characteristics;
    OrderedMap<QString, QString> Relations;

    static constexpr auto FIELDS = Fields(FIELD(ChapterId), FIELD(Variables), FIELD(Characteristics), FIELD(Relations));
};

/// Everything that one run of a chapter needs. It is made by its builder, and only read afterwards.
struct StoryParams {
    class Builder;

    /// A preview in the editor: nothing is saved, and the chapter has no ending.
    bool IsEditor = false;
    /// May be empty.
    Action<const Ref<StoryState>&> OnStateUpdate;
    int BookId = 0;
    /// This, the chapter and the global variables are null when a book's state is opened without a chapter.
    Ref<Taleon::ChapterProgress> ChapterProgress;
    QString Script;
    Ref<Taleon::Chapter> Chapter;
    /// Its story state is the state of this run.
    Ref<Taleon::BookProgress> BookProgress;
    Ref<Taleon::GlobalVarsState> GlobalVarsState;
    std::vector<Ref<Character>> Characters;
    /// A script that is parsed already, played instead of `Script`.
    Ref<BlockInstruction> Instruction;
    /// The reader came here from the choice of their first book.
    bool IsInstall = false;
};

/// `StoryParams::Builder().FromResponse(answer, script, characters).IsFirstInstall(true).Build()`
class StoryParams::Builder {
public:
    Builder& FromResponse(const ReadChapterResponse& readAnswer, QString script,
                          std::vector<Ref<Character>> characters);
    /// A book's saved state, without a chapter.
    Builder& FromResponse(const Ref<Taleon::BookProgress>& bookProgress, std::vector<Ref<Character>> characters);
    /// An editor's run over an empty chapter and a fresh state.
    Builder& Preview();
    /// Seeds the state; null does nothing.
    Builder& TestVariables(const Ref<Taleon::TestVariables>& testVariables);
    /// Writes into the chapter's progress record itself.
    Builder& Step(int step);

    Builder& Script(QString text) { return Set(_params.Script, std::move(text)); }
    Builder& Instruction(Ref<BlockInstruction> block) { return Set(_params.Instruction, std::move(block)); }
    Builder& Characters(std::vector<Ref<Character>> list) { return Set(_params.Characters, std::move(list)); }
    Builder& OnVarsUpdate(Action<const Ref<StoryState>&> callback) {
        return Set(_params.OnStateUpdate, std::move(callback));
    }
    Builder& IsFirstInstall(bool flag) { return Set(_params.IsInstall, flag); }

    Ref<StoryParams> Build() const { return New<StoryParams>(_params); }

private:
    template <class T>
    Builder& Set(T& member, T value) {
        member = std::move(value);
        return *this;
    }

    StoryState& RequireState();

    StoryParams _params;
};

} // namespace Taleon
