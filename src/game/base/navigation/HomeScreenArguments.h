#pragma once

namespace Taleon {

/// What the home screen does on arrival.
enum class HomeScreenMode {
    /// Shows an offer and checks the daily gift.
    INIT,
    NORMAL,
    /// Checks the daily gift.
    CHECK_AWARD,
    SHOP,
    /// Reopens a book's page.
    CHAPTER
};

struct HomeScreenArguments {
    static HomeScreenArguments Init() { return {HomeScreenMode::INIT}; }
    static HomeScreenArguments Normal() { return {HomeScreenMode::NORMAL}; }
    static HomeScreenArguments CheckAward() { return {HomeScreenMode::CHECK_AWARD}; }
    static HomeScreenArguments Shop() { return {HomeScreenMode::SHOP}; }
    static HomeScreenArguments Chapter(int bookId) { return {HomeScreenMode::CHAPTER, bookId}; }

    HomeScreenMode Mode = HomeScreenMode::INIT;
    int BookId = 0;
};

} // namespace Taleon
