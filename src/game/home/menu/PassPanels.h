#pragma once

#include "game/common/Countdown.h"
#include "game/common/RightMenuPanel.h"

namespace Taleon {

class AssetManager;
class BookService;
class ChoicePassService;
class DailyPassService;
class ReadingService;
struct ChoicePass;
struct DailyPassModel;

/// What the tiles of both kinds of pass show of their book.
class PassTile : public Component {
public:
    static void Describe(Describer<PassTile>& d);

protected:
    Task<> ShowBook(int bookId);

    Ref<BookService> _bookService;
    Ref<UILabel> _bookName;
    Ref<Image> _cover;
};

/// A daily pass that has not been activated, with the time until it expires. A tap opens its book's page.
class DailyPassPanel final : public PassTile {
public:
    static void Describe(Describer<DailyPassPanel>& d);
    /// `onChange` runs when the time is up.
    void Init(const Ref<DailyPassModel>& dailyPass, Action<> onChange);

private:
    void OnClick();

    Ref<ReadingService> _readingService;
    Ref<UILabel> _timer;
    Countdown _countdown;
    int _bookId = 0;
};

/// A choice pass, for any book or for one.
class ChoicePassPanel final : public PassTile {
public:
    static void Describe(Describer<ChoicePassPanel>& d);
    void Init(const Ref<ChoicePass>& choicePass);

private:
    Ref<AssetManager> _assets;
};

/// The passes that the player holds.
class RightMenuPassPanel final : public RightMenuPanel {
public:
    static void Describe(Describer<RightMenuPassPanel>& d);

private:
    Task<> Fill() override;

    Ref<UIService> _ui;
    Ref<DailyPassService> _dailyPassService;
    Ref<ChoicePassService> _choicePassService;
    Ref<BookService> _bookService;
    Ref<SceneObject> _dailyPassBlock;
    Ref<SceneObject> _choicePassBlock;
    Ref<SceneObject> _dailyPassContainer;
    Ref<SceneObject> _choicePassContainer;
    Ref<SceneObject> _comingSoon;
};

} // namespace Taleon
