#pragma once

#include "game/books/model/Book.h"
#include "ui/Controller.h"

namespace Taleon {

class AudioManager;
class GameBookOfferService;
class PlayerService;
class ReadingService;
struct BookOffer;

/// Offers a chapter again: shows its price, checks the keys, and asks for the replay once the dialog has closed.
class BaseRestartDialog : public Component {
public:
    static void Describe(Describer<BaseRestartDialog>& d);

    void Init(int bookId, const Ref<Chapter>& chapter, int chaptersPlanned, bool hasDailyPass);

protected:
    static constexpr auto CLOSED = "close";

    /// Writes the texts that only one kind of dialog has.
    virtual void UpdateUI(const Chapter& chapter, int chaptersPlanned) = 0;
    virtual void OnCloseAnimationFinished();
    bool CanReplayChapter() const { return _canReplayChapter; }
    /// A text that names the chapter.
    QString WithChapter(const QString& key) const;
    Task<> OnBookRepeat();
    void OnClose() { _dialogs->Hide(this); }

private:
    Task<> CalculatePrice();
    void OnChapterRepeat();
    void ShowFastBuyDialog(int keys, int diamonds);

    Ref<DialogManager> _dialogs;
    Ref<ReadingService> _readingService;
    Ref<IL10nService> _l10n;
    Ref<PlayerService> _playerService;
    Ref<AudioManager> _audioManager;
    Ref<GameBookOfferService> _bookOfferService;
    Ref<SceneObject> _priceTag;
    Ref<UILabel> _priceText;

    int _bookId = 0;
    Ref<Chapter> _chapter;
    Ref<BookOffer> _bookOffer;
    /// Unknown until the server has said whether there is an offer.
    std::optional<int> _price;
    bool _hasDailyPass = false;
    bool _canReplayChapter = false;
};

} // namespace Taleon
