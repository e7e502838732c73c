#pragma once

#include "game/story/model/StoryParams.h"
#include "platform/async/Task.h"

namespace Taleon {

/// What a book loader gives: a run's parameters, or why there are none.
struct BookLoadingResult {
    Ref<Taleon::StoryParams> StoryParams;
    std::exception_ptr Exception;

    bool Success() const { return bool(StoryParams); }
};

/// Gathers from the server what a run of a book needs. It never fails, and may be asked again.
class IBookLoader : public Object {
public:
    Task<BookLoadingResult> Load(int bookId);

private:
    virtual Task<Ref<StoryParams>> LoadParams(int bookId) = 0;
};

/// Has the server open a chapter, which charges for it, and fetches the chapter's characters and script.
class ReadingBookLoader : public IBookLoader {
private:
    virtual Task<Ref<ReadChapterResponse>> OpenChapter(int bookId) = 0;
    Task<Ref<StoryParams>> LoadParams(int bookId) final;
};

/// Reads on where the reader stands.
class ReadBookLoader final : public ReadingBookLoader {
    Task<Ref<ReadChapterResponse>> OpenChapter(int bookId) override;
};

/// Starts the current chapter again.
class ReplayChapterLoader final : public ReadingBookLoader {
    Task<Ref<ReadChapterResponse>> OpenChapter(int bookId) override;
};

/// Starts the book again.
class ReplayBookLoader final : public ReadingBookLoader {
    Task<Ref<ReadChapterResponse>> OpenChapter(int bookId) override;
};

/// Gives a book's saved state and characters without opening a chapter.
class StoryParamsLoader final : public IBookLoader {
    Task<Ref<StoryParams>> LoadParams(int bookId) override;
};

} // namespace Taleon
