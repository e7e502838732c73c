/*
 * Answers requests for the country, the A/B test and the news, and acknowledges statistics with a
 * bare true. News joins two sources: the rules' items, put into the reader's language, and the
 * editor's items from the database, kept only if their time has come and the reader meets their
 * conditions. A condition is judged in two steps: Meets reduces the reader's value and the wanted
 * one to an order, and Holds applies the operator to it.
 */
#include "api/Routes.h"
#include "game/LiveOps.h"
#include "game/Wording.h"
#include "store/NewsTable.h"

#include <algorithm>
#include <ctime>

namespace Taleon::Standin {
namespace {

Json Country(Call& call) {
    return call.Rules().GeoIp;
}

Json AbTest(Call& call) {
    return call.Rules().AbTest;
}

std::string Lower(std::string text) {
    // Taken as unsigned char, because std::tolower is undefined for the negative values that a
    // plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// Dotted numbers compared part by part ("1.10" after "1.9"); other texts as texts.
int CompareVersions(const std::string& left, const std::string& right) {
    std::size_t l = 0;
    std::size_t r = 0;
    while (l < left.size() || r < right.size()) {
        const std::size_t lEnd = std::min(left.find('.', l), left.size());
        const std::size_t rEnd = std::min(right.find('.', r), right.size());
        // A part that one side lacks counts as 0, so "1.2" equals "1.2.0", and an empty version is
        // below "1.5".
        const std::string a = l < left.size() ? left.substr(l, lEnd - l) : "0";
        const std::string b = r < right.size() ? right.substr(r, rEnd - r) : "0";
        // Fewer than 18 digits in both parts together keep std::stoll and the subtraction from
        // overflowing; longer parts are compared as texts.
        const bool numeric =
            !a.empty() && !b.empty() && std::ranges::all_of(a + b, ::isdigit) && a.size() + b.size() < 18;
        const long long order = numeric ? std::stoll(a) - std::stoll(b) : a.compare(b);
        if (order != 0) {
            return order < 0 ? -1 : 1;
        }
        l = lEnd + 1;
        r = rEnd + 1;
    }
    return 0;
}

/// The operators of a condition, by their numbers: MORE, MORE_OR_EQUALS, EQUALS, LESS_OR_EQUALS, LESS, NOT_EQUALS.
bool Holds(int order, int operatorType) {
    // Level 5 against a wanted 3 gives order 1, which meets operators 0, 1 and 5. An unknown
    // operator is never met.
    switch (operatorType) {
    case 0: return order > 0;
    case 1: return order >= 0;
    case 2: return order == 0;
    case 3: return order <= 0;
    case 4: return order < 0;
    case 5: return order != 0;
    default: return false;
    }
}

int Order(long long left, long long right) {
    return left < right ? -1 : (left > right ? 1 : 0);
}

/// Whether the reader meets one condition of an editor's item. A value that cannot be read fails the condition.
bool Meets(const Call& call, const Json& condition) {
    const int type = condition.value("conditionType", -1);
    const std::string value = condition.value("conditionValue", std::string());
    const Player& me = call.Me();
    const auto numberAgainst = [&](long long mine) {
        try {
            return Order(mine, std::stoll(value));
        } catch (const std::exception&) {
            // Outside the -1 to 1 that Order returns, so it can mark a value that is no number.
            return 2;
        }
    };
    int order = 2;
    switch (type) {
    case 0: order = Lower(LanguageCode(me.Lang)).compare(Lower(value)); break;
    case 1: order = Lower(call.Params.TextOrEmpty("country")).compare(Lower(value)); break;
    case 2: order = numberAgainst(me.Level); break;
    case 3: order = CompareVersions(call.Params.TextOrEmpty("appVersion"), value); break;
    case 4: order = Lower(call.Params.TextOrEmpty("platform")).compare(Lower(value)); break;
    case 5: order = numberAgainst(me.PaymentPoints); break;
    case 6: order = numberAgainst(me.KeyCount); break;
    case 7: order = numberAgainst(me.DiamondCount); break;
    default: return false;
    }
    if (order == 2) {
        return false;
    }
    // A condition without an operator gets -1, which Holds answers with false.
    return Holds(order < 0 ? -1 : (order > 0 ? 1 : 0), condition.value("operatorsType", -1));
}

bool MeetsAll(const Call& call, const Json& item) {
    // The conditions are stored as a text that itself holds JSON: an object with a "conditions"
    // array. An object without that array sets no conditions, so its item is shown.
    const Json record = ParseWithin(item.value("conditions", std::string()), NewsTable::CONDITIONS_LIMITS);
    if (!record.is_object() || !record.value("conditions", Json::array()).is_array()) {
        // An empty text means that the item is for everyone. A text that cannot be parsed hides
        // its item rather than showing it to readers it was not meant for.
        return record.is_discarded() && item.value("conditions", std::string()).empty();
    }
    return std::ranges::all_of(record.value("conditions", Json::array()),
                               [&](const Json& condition) { return condition.is_object() && Meets(call, condition); });
}

/// The editor's items that the reader may see now, without their conditions.
std::vector<NewsRule> EditorNews(const Call& call) {
    // The editor's times are compared with this clock, while LastNews compares the rules' times
    // with call.Now itself.
    const Seconds now = WallClockAsUtc(call.Now);
    std::vector<NewsRule> shown;
    for (const Json& item : NewsTable(call.Db).Items.All()) {
        if (item.value("showTime", Seconds(0)) > now || !MeetsAll(call, item)) {
            continue;
        }
        shown.push_back({.Id = item.value("id", 0),
                         .ShowTime = item.value("showTime", Seconds(0)),
                         .BannerName = item.value("bannerName", std::string()),
                         .Title = item.value("title", std::string()),
                         .Text = item.value("text", std::string())});
    }
    return shown;
}

/// An item without a time of its own appeared when the player registered.
Json LastNews(Call& call) {
    // A copy, because the loop below writes this player's language and registration time into the
    // items.
    std::vector<NewsRule> news = call.Rules().News;
    // Done before the times are filled in: an item without a time has 0 here and stays.
    std::erase_if(news, [&](const NewsRule& item) { return item.ShowTime > call.Now; });
    for (NewsRule& item : news) {
        item.ShowTime = item.ShowTime != 0 ? item.ShowTime : call.Me().RegDate;
        item.Title = InLanguage(item.Title, call.Me().Lang);
        item.Text = InLanguage(item.Text, call.Me().Lang);
    }
    // Added after the loop, so the editor's texts and times go out as they are stored.
    std::ranges::move(EditorNews(call), std::back_inserter(news));
    return news;
}

/// Statistics are not kept; tests find them in the request log.
Json Acknowledge(Call&) {
    return true;
}

} // namespace

// None of these routes is made with Changing, so a handler here must leave the player's record as
// it is; one that starts to write needs that wrapper.
Routes ServiceRoutes() {
    return {
        {"geoip/country", {Country}},
        {"abTest/getAbTestDescriptor", {AbTest}},
        {"news/getLastNews", {LastNews}},
        {"deeplink/info", {Acknowledge}},
        {"tandrix/choice", {Acknowledge}},
        {"tandrix/deviceV2", {Acknowledge}},
        {"tandrix/storyLoadTime", {Acknowledge}},
        {"tandrix/notificationClick", {Acknowledge}},
        {"tandrix/uiclick", {Acknowledge}},
        {"tandrix/spentTime", {Acknowledge}},
        {"tandrix/adId", {Acknowledge}},
        {"tandrix/requestAd", {Acknowledge}},
        {"tandrix/startAd", {Acknowledge}},
        {"tandrix/rewardAd", {Acknowledge}},
        {"tandrix/failAd", {Acknowledge}},
        {"tandrix/offerShow", {Acknowledge}},
        {"tandrix/offerClick", {Acknowledge}},
    };
}

} // namespace Taleon::Standin
