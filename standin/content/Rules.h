#pragma once

#include "base/Record.h"

#include <map>
#include <vector>

// The records of the JSON files in content/server. A field of type Json is passed on as it stands, or is a text that
// may be given per language.
namespace Taleon::Standin {

struct AccountSeed {
    int Type = 0;
    std::string Login;

    STANDIN_RECORD(Type, Login)
};

struct PlayerSeed {
    int Id = 0;
    std::string Password;
    std::vector<AccountSeed> Accounts;
    /// Laid over a new player's record.
    Json Player = Json::object();

    STANDIN_RECORD(Id, Password, Accounts, Player)
};

/// Names books for a home block: by id, by genre, or all of them.
struct BlockRule {
    Json Name;
    bool HideLink = false;
    std::string Genre;
    std::vector<int> Books;

    STANDIN_RECORD(Name, HideLink, Genre, Books)
};

struct ChartEntry {
    int BookId = 0;
    double Rating = 0;
    double Views = 0;

    STANDIN_RECORD(BookId, Rating, Views)
};

struct NewsRule {
    int Id = 0;
    Seconds ShowTime = 0;
    std::string BannerName;
    Json Title;
    Json Text;

    STANDIN_RECORD(Id, ShowTime, BannerName, Title, Text)
};

struct OfferDescriptor {
    std::string Id;
    std::string PackId;
    Seconds DurationInSec = 0;
    int Keys = 0;
    int Diamonds = 0;
    int Tier = 0;
    int Discount = 0;
    std::string Type;
    std::string Name;
    std::string Skin;
    std::string Image;
    std::string Title;

    STANDIN_RECORD(Id, PackId, DurationInSec, Keys, Diamonds, Tier, Discount, Type, Name, Skin, Image, Title)
};

struct OfferRule : OfferDescriptor {
    /// The offer starts when a player reaches this level; 0 leaves it to administrators.
    int GrantAtLevel = 0;

    STANDIN_DERIVED_RECORD(OfferDescriptor, GrantAtLevel)
};

enum class BookOfferType { DIAMONDS, KEYS };
enum class BookOfferChoiceType { ALL, CHOICE, INVENTORY };

struct BookOffer {
    int Id = 0;
    Seconds StartDate = 0;
    Seconds EndDate = INT32_MAX;
    int Status = 1;
    BookOfferType OfferType = BookOfferType::DIAMONDS;
    BookOfferChoiceType ChoiceType = BookOfferChoiceType::ALL;
    int Percent = 0;
    bool ShowAsBlock = false;
    std::string BlockName;
    /// Empty means every book.
    std::vector<int> Books;

    STANDIN_RECORD(Id, StartDate, EndDate, Status, OfferType, ChoiceType, Percent, ShowAsBlock, BlockName, Books)
};

enum class PromoType { CURRENCY, DAILYPASS, CHOICEPASS };

struct PromoRule {
    PromoType Type = PromoType::CURRENCY;
    int Diamonds = 0;
    int Keys = 0;
    int Coins = 0;
    int VipDays = 0;
    /// The book of a pass. 0 gives a universal choice pass, or a daily pass for the first start book.
    int BookId = 0;
    Seconds EndDate = INT32_MAX;

    STANDIN_RECORD(Type, Diamonds, Keys, Coins, VipDays, BookId, EndDate)
};

struct CoinRate {
    int NormalCoins = 0;
    int NormalDiamonds = 0;
    int VipCoins = 0;
    int VipDiamonds = 0;

    STANDIN_RECORD(NormalCoins, NormalDiamonds, VipCoins, VipDiamonds)
};

/// What a wheel slot or a daily task pays.
enum class Prize { COINS, DIAMONDS, KEYS, CHOICEPASS, UNKNOWN, WARDROBE };

struct WheelSlot {
    Prize AwardType = Prize::COINS;
    int Count = 0;
    std::string Info;
    Seconds StartTime = 0;
    Seconds EndTime = 0;
    int Weight = 0;

    STANDIN_RECORD(AwardType, Count, Info, StartTime, EndTime, Weight)
};

struct WheelDescriptor {
    bool Enabled = false;
    int CoinsWheelPrice = 0;
    int DiamondsWheelPrice = 0;
    std::vector<WheelSlot> CoinsSlots;
    std::vector<WheelSlot> DiamondsSlots;
    std::string TakedSlots;

    STANDIN_RECORD(Enabled, CoinsWheelPrice, DiamondsWheelPrice, CoinsSlots, DiamondsSlots, TakedSlots)
};

enum class TaskKind {
    READ_EPISODE,
    WATCH_AD,
    NORMAL_CHOICE,
    DIAMOND_CHOICE,
    READ_STORY,
    BUY_DIAMONDS,
    BUY_KEYS,
    PLAY_FORTUNE
};

struct TaskRule {
    TaskKind TaskType = TaskKind::READ_EPISODE;
    int TaskCount = 0;
    std::string Icon;
    Prize AwardType = Prize::COINS;
    int AwardValue = 0;

    STANDIN_RECORD(TaskType, TaskCount, Icon, AwardType, AwardValue)
};

struct TaskPack {
    Prize AwardType = Prize::COINS;
    int AwardValue = 0;
    std::vector<TaskRule> Tasks;

    STANDIN_RECORD(AwardType, AwardValue, Tasks)
};

struct TaskRules {
    bool Enabled = false;
    TaskPack SimplePack;
    TaskPack VipPack;

    STANDIN_RECORD(Enabled, SimplePack, VipPack)
};

enum class GiftKind { DIAMONDS, KEYS, COINS };

struct Gift {
    GiftKind DailyRewardType = GiftKind::DIAMONDS;
    int Count = 0;
    int Day = 0;

    STANDIN_RECORD(DailyRewardType, Count, Day)
};

struct GiftRules {
    bool Enabled = false;
    bool TwiceMonthRewardForVip = false;
    std::vector<Gift> Week;
    std::vector<Gift> Month;

    STANDIN_RECORD(Enabled, TwiceMonthRewardForVip, Week, Month)
};

/// Everything that the operators of a real server would tune.
struct GameRules {
    Json NewPlayer = Json::object();
    std::vector<PlayerSeed> Players;
    Seconds AccessTokenSec = 0;
    Seconds RefreshTokenSec = 0;
    Json GeoIp;
    Json AbTest;

    std::vector<int> Banners;
    std::vector<BlockRule> Blocks;
    std::map<std::string, Json> GenreNames;
    std::vector<ChartEntry> Charts;
    std::vector<int> OldBooks;
    std::vector<NewsRule> News;

    /// Prices by currency code and tier.
    std::map<std::string, std::map<std::string, double>> Tiers;
    std::vector<OfferRule> Offers;
    std::vector<BookOffer> BookOffers;
    std::map<std::string, PromoRule> PromoCodes;
    CoinRate CoinExchange;
    bool DailyPassEnabled = false;
    Seconds DailyPassSec = 0;
    Seconds DailyPassKeepsSec = 0;

    int ChapterAward = 0;
    WheelDescriptor Wheel;
    /// The items of every wardrobe slot that has no "info" of its own.
    Json WardrobePrizes = Json::array();
    Seconds FreeSpinSec = 0;
    TaskRules Tasks;
    GiftRules Gifts;
    Json AdSettings;
    int AdPendingChecks = 0;
    Seconds AdDiamondPauseSec = 0;
    Seconds AdDiamondRefillSec = 0;

    STANDIN_RECORD(NewPlayer, Players, AccessTokenSec, RefreshTokenSec, GeoIp, AbTest, Banners, Blocks, GenreNames,
                   Charts, OldBooks, News, Tiers, Offers, BookOffers, PromoCodes, CoinExchange, DailyPassEnabled,
                   DailyPassSec, DailyPassKeepsSec, ChapterAward, Wheel, WardrobePrizes, FreeSpinSec, Tasks, Gifts,
                   AdSettings, AdPendingChecks, AdDiamondPauseSec, AdDiamondRefillSec)
};

} // namespace Taleon::Standin
