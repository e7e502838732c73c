#pragma once

#include "base/Record.h"
#include "content/Rules.h"
#include "content/ScriptScan.h"

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

// Everything that the server keeps of a player. Where a record has a base, the base is what the client is sent.
namespace Taleon::Standin {

enum class ChapterStatus { FINISHED, IN_PROGRESS, ABANDONED, NEW };

struct ChapterProgress {
    int ChapterId = 0;
    int ChapterIndex = 0;
    int CurrentStep = 0;
    ChapterStatus Status = ChapterStatus::NEW;
    int Rating = 0;
    bool Awarded = false;
    bool Payed = false;

    STANDIN_RECORD(ChapterId, ChapterIndex, CurrentStep, Status, Rating, Awarded, Payed)
};

struct ChapterReading : ChapterProgress {
    int TimesFinished = 0;

    STANDIN_DERIVED_RECORD(ChapterProgress, TimesFinished)
};

/// A story state, an object of a book's variables that may run to megabytes. It is stored apart from the rest of its
/// player's record, and read only by a request that uses it: the first Get reads it. A state that was never stored is
/// an empty object.
class StoredState {
public:
    /// Reads the stored text, or nothing when none is stored.
    using Source = std::function<std::optional<std::string>()>;

    const Json& Get() const;
    /// The state as a value of its own, for a record: one not read yet is read straight into it and not kept, so
    /// that a state of megabytes is not held twice.
    Json Copy() const;
    /// The state for an answer, as its text carried in a value (JsonText): the text as stored, unparsed, and held
    /// for the answer alone, while the state is as stored. Every stored text is one that the server wrote from a value
    /// that it had read and bounded, so it is sent as a write of its value would send it.
    Json ForAnswer() const;
    void Set(Json state);
    /// As Set, with the text that ToText writes of the state, already written to learn its length: it is stored and
    /// sent as it stands, and not written again.
    void Set(Json state, std::string written);

    /// What names the stored text's bytes, where anything does, so that answers that send it at once hold it once.
    using Name = std::function<std::string()>;
    /// Opens the stored text to be read a piece at a time, for an answer that passes it on; nothing when none is
    /// stored.
    using Opener = std::function<std::optional<TextSource>()>;

    /// Where the state is read from once it is used, what names what is read, and where an answer reads it in pieces.
    void ReadFrom(Source source, Name name = {}, Opener open = {});
    /// The text to store, or nothing when what is stored is still right.
    std::optional<std::string> ToStore() const;
    /// After a save: what is stored now.
    void Stored(std::string text);

    /// How many stored states have been parsed since the server started.
    static std::int64_t Parsed();

private:
    /// Reads and parses the stored text, keeping the text.
    Json Read() const;

    Source _source;
    Name _name;
    Opener _open;
    mutable std::optional<Json> _value;
    /// The stored text once read or written. Without a source and without it, what is stored is not known.
    mutable std::optional<std::string> _stored;
    /// ToText of a state that was set with it.
    std::optional<std::string> _written;
    bool _set = false;

    static std::atomic<std::int64_t> _parsed;
};

struct BookReading {
    int BookId = 0;
    int CurrentChapterId = 0;
    /// Kept apart from the record, as are the player's global variables.
    StoredState StoryState;
    StoredState StateAtChapterStart;
    std::vector<ChapterReading> Chapters;
    CutsceneMap Cutscenes;

    STANDIN_RECORD(BookId, CurrentChapterId, Chapters, Cutscenes)
};

struct Product {
    int Id = 0;
    int PlayerId = 0;
    int BookId = 0;
    std::string Name;

    STANDIN_RECORD(Id, PlayerId, BookId, Name)
};

struct ChoicePass {
    int Id = 0;
    int PlayerId = 0;
    /// 0 is universal, 1 is bound to the book.
    int Type = 0;
    int BookId = 0;

    STANDIN_RECORD(Id, PlayerId, Type, BookId)
};

struct DailyPass {
    int Id = 0;
    /// 0 until a bought pass is bound.
    int BookId = 0;
    Seconds CreationTime = 0;
    Seconds ShelfLife = 0;
    /// 0 until the pass pays for its first chapter.
    Seconds ActivationTime = 0;

    STANDIN_RECORD(Id, BookId, CreationTime, ShelfLife, ActivationTime)
};

struct PlayerOffer {
    int Id = 0;
    std::string OfferId;
    int PlayerId = 0;
    int BranchId = 0;
    Seconds StartTime = 0;
    Seconds EndTime = 0;
    int Status = 0;
    std::string Type;
    std::string Name;

    STANDIN_RECORD(Id, OfferId, PlayerId, BranchId, StartTime, EndTime, Status, Type, Name)
};

struct VipPeriod {
    Seconds AwardTime = 0;
    Seconds FinishTime = 0;

    STANDIN_RECORD(AwardTime, FinishTime)
};

enum class AccrualKind { KEYS_AND_DIAMONDS, COINS, DAILYPASS, CHOICEPASS };

/// A pass kept as JSON text, in an accrual or a promo code: one object of a few numbers.
constexpr JsonLimits PASS_LIMITS{.Depth = 1, .Bytes = 1024};

struct Accrual {
    int Id = 0;
    int KeysCount = 0;
    int DiamondsCount = 0;
    AccrualKind AccrualType = AccrualKind::KEYS_AND_DIAMONDS;
    std::string AccrualValue;
    int AwardType = 0;

    STANDIN_RECORD(Id, KeysCount, DiamondsCount, AccrualType, AccrualValue, AwardType)
};

struct PlayerReferral {
    int FriendId = 0;
    int InstallAward = 0;
    int ChaptersAward = 0;
    int PaymentAward = 0;
    int InstallAwardsCount = 0;
    int ChaptersAwardsCount = 0;
    int PaymentAwardsCount = 0;

    STANDIN_RECORD(FriendId, InstallAward, ChaptersAward, PaymentAward, InstallAwardsCount, ChaptersAwardsCount,
                   PaymentAwardsCount)
};

/// What an invited player has done since entering the friend's code.
struct InvitedActivity {
    int Chapters = 0;
    bool Paid = false;

    STANDIN_RECORD(Chapters, Paid)
};

struct TaskDay {
    Seconds Day = 0;
    /// Events by the task type's member name.
    std::map<std::string, int> Counts;
    /// "simple" and "vip" for the main awards, and "simple/READ_EPISODE" and so on for the tasks.
    std::set<std::string> Taken;

    STANDIN_RECORD(Day, Counts, Taken)
};

struct AdState {
    /// Views that were created and have not failed, with the number of times each was checked.
    std::map<std::string, int> Views;
    std::set<int> DummyRequests;
    int DiamondViews = 0;
    Seconds LastDiamondTime = 0;

    STANDIN_RECORD(Views, DummyRequests, DiamondViews, LastDiamondTime)
};

struct WebReceipt {
    std::string PurchaseId;
    std::string ProductId;

    STANDIN_RECORD(PurchaseId, ProductId)
};

struct ProfileLists {
    std::vector<int> FavouriteBooks;
    std::vector<std::string> Cutscenes;

    STANDIN_RECORD(FavouriteBooks, Cutscenes)
};

struct PlayerCard {
    int Id = 0;
    int DiamondCount = 0;
    int KeyCount = 0;
    int CoinCount = 0;
    Seconds LastFreeKeyTime = 0;
    int Level = 0;
    bool Donator = false;
    bool Admin = false;
    bool NotificationEnabled = true;
    int PaymentPoints = 0;
    Seconds RegDate = 0;
    int LastReadBook = 0;
    bool FacebookAward = false;
    bool SocialNet = false;
    bool GdprRemoved = false;

    STANDIN_RECORD(Id, DiamondCount, KeyCount, CoinCount, LastFreeKeyTime, Level, Donator, Admin, NotificationEnabled,
                   PaymentPoints, RegDate, LastReadBook, FacebookAward, SocialNet, GdprRemoved)
};

struct Player : PlayerCard {
    /// The last id given to one of this player's passes, products, offers, accruals or ad requests.
    int LastRecordId = 0;
    int Lang = 1;
    std::string PushToken;
    /// Name and picture of the bound Facebook account, or null.
    Json Profile;
    ProfileLists ProfileContent;

    std::vector<BookReading> Books;
    StoredState GlobalVariables;

    /// How many of the diamonds were bought for money. They are spent last.
    int BoughtDiamonds = 0;
    std::vector<Product> Products;
    std::vector<ChoicePass> ChoicePasses;
    std::set<int> UsedChoicePasses;
    std::vector<DailyPass> DailyPasses;
    std::vector<PlayerOffer> Offers;
    std::set<std::string> UsedPromoCodes;
    std::vector<WebReceipt> WebReceipts;
    VipPeriod Vip;

    std::vector<Accrual> Accruals;
    std::set<int> TakenAccruals;
    PlayerReferral Referral;
    InvitedActivity Invited;
    TaskDay Tasks;
    int GiftsTaken = 0;
    Seconds LastGiftDay = 0;
    Seconds NextFreeSpinTime = 0;
    /// Slots that the next spins land on in place of a draw.
    std::vector<int> ScriptedSpins;
    /// The exact texts of the wardrobe items won, and of those that the last won prize offers.
    std::vector<std::string> WardrobeAwards;
    std::vector<std::string> WardrobeChoices;
    AdState Ads;

    const PlayerCard& Card() const { return *this; }
    int NewRecordId() { return ++LastRecordId; }
    bool HasVip(Seconds now) const { return now < Vip.FinishTime; }

    STANDIN_DERIVED_RECORD(PlayerCard, LastRecordId, Lang, PushToken, Profile, ProfileContent, Books, BoughtDiamonds,
                           Products, ChoicePasses, UsedChoicePasses, DailyPasses, Offers, UsedPromoCodes, WebReceipts,
                           Vip, Accruals, TakenAccruals, Referral, Invited, Tasks, GiftsTaken, LastGiftDay,
                           NextFreeSpinTime, ScriptedSpins, WardrobeAwards, WardrobeChoices, Ads)
};

} // namespace Taleon::Standin
