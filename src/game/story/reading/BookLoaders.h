#pragma once

#include "game/story/model/StoryParams.h"
#include "platform/async/Cancellation.h"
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
    /// `left` ends a load that nobody waits for any more before it asks the server for anything that it has not asked.
    Task<BookLoadingResult> Load(int bookId, CancellationToken left = {});
    /// After a failed load: whether a request that may charge for the chapter went unanswered, so that it may have been
    /// carried out all the same. Asked again, the loader sends it as it did then, and it is charged once.
    virtual bool MayHaveCharged() const { return false; }

private:
    virtual Task<Ref<StoryParams>> LoadParams(int bookId, CancellationToken left) = 0;
};

/// Has the server open a chapter, which charges for it, and fetches the chapter's characters and script. What this
/// device kept of the book goes first, so that the chapter opens where the reader left it.
class ReadingBookLoader : public IBookLoader {
public:
    bool MayHaveCharged() const final { return !_openKey.isEmpty(); }

private:
    /// `key` is the same for every try until one is answered.
    virtual Task<Ref<ReadChapterResponse>> OpenChapter(int bookId, QString key) = 0;
    Task<Ref<StoryParams>> LoadParams(int bookId, CancellationToken left) final;
    Task<Ref<ReadChapterResponse>> OpenOnce(int bookId);

    /// The key of the opening that has not been answered yet.
    QString _openKey;
};

/// Reads on where the reader stands.
class ReadBookLoader final : public ReadingBookLoader {
    Task<Ref<ReadChapterResponse>> OpenChapter(int bookId, QString key) override;
};

/// Starts the current chapter again.
class ReplayChapterLoader final : public ReadingBookLoader {
    Task<Ref<ReadChapterResponse>> OpenChapter(int bookId, QString key) override;
};

/// Starts the book again.
class ReplayBookLoader final : public ReadingBookLoader {
    Task<Ref<ReadChapterResponse>> OpenChapter(int bookId, QString key) override;
};

/// Gives a book's state and characters without opening a chapter. It waits for no save that the device keeps: their
/// state, newer than the server's, is the one given.
class StoryParamsLoader final : public IBookLoader {
    Task<Ref<StoryParams>> LoadParams(int bookId, CancellationToken left) override;
};

} // namespace Taleon
