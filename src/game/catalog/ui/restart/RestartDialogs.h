#pragma once

#include "game/catalog/ui/restart/BaseRestartDialog.h"

namespace Taleon {

class IGameRouter;

/// Offers to read one chapter, or the whole book, again.
class RestartDialog final : public BaseRestartDialog {
public:
    static void Describe(Describer<RestartDialog>& d);

private:
    void UpdateUI(const Chapter& chapter, int chaptersPlanned) override;

    Ref<UILabel> _repeatLabel;
};

/// The same offer to a reader who has run out of chapters.
class BookRestartDialog final : public BaseRestartDialog {
public:
    static void Describe(Describer<BookRestartDialog>& d);

private:
    void UpdateUI(const Chapter& chapter, int chaptersPlanned) override;

    Ref<UILabel> _title;
    Ref<UILabel> _description;
};

/// Says that a chapter is over, and leads home unless the reader chooses to replay it.
class ChapterRestartDialog final : public BaseRestartDialog {
public:
    static void Describe(Describer<ChapterRestartDialog>& d);

private:
    void UpdateUI(const Chapter& chapter, int chaptersPlanned) override;
    void OnCloseAnimationFinished() override;
    void OnContinueButtonClick();

    IoCProvider<IGameRouter> _router;
    Ref<UILabel> _title;
};

} // namespace Taleon
