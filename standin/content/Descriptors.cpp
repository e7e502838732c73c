/*
 * Reads five descriptor files into one GameDescriptors record. They all go through a single XML
 * document that each call of open refills, so the function finishes with one file's nodes before
 * it opens the next. The packs of the shop list come first and the VIP pack after them.
 */
#include "content/Descriptors.h"

#include <pugixml.hpp>

namespace Taleon::Standin {
namespace {

// Gives 0 when the attribute or the node itself is missing, so an absent setting reads as zero and
// not as an error.
int Number(pugi::xml_node node, const char* name) {
    return node.attribute(name).as_int();
}

std::string Text(pugi::xml_node node, const char* name) {
    return node.attribute(name).as_string();
}

ReferralAwardRule ReferralAward(pugi::xml_node node) {
    return {Number(node, "diamonds"), Number(node, "limit")};
}

} // namespace

GameDescriptors LoadDescriptors(const std::function<std::string(const std::string&)>& read) {
    pugi::xml_document document;
    // The node is good until the next file is opened.
    const auto open = [&](const std::string& name) {
        document.load_string(read(name + ".xml").c_str());
        return document.child("config");
    };

    GameDescriptors result;
    for (const pugi::xml_node pack : open("inapps").child("inapps").children("inapp")) {
        result.Packs.push_back({Text(pack, "id"), Text(pack, "inappType"), Number(pack, "tier"),
                                Number(pack, "diamonds"), Number(pack, "keys")});
    }

    const pugi::xml_node vip = open("vip");
    // The VIP pack has a fixed kind and no keys; its "award" becomes the pack's diamonds.
    result.Packs.push_back({Text(vip, "packId"), "vip", Number(vip, "tier"), Number(vip, "award"), 0});
    result.VipDailyAward = Number(vip, "dailyAward");
    result.VipSec = Number(vip, "durationInSec");

    const pugi::xml_node keys = open("keys");
    result.MaxFreeKeys = Number(keys, "maxFreeKeyCount");
    result.MaxFreeKeysForVip = Number(keys, "maxFreeKeyCountForVip");
    // A delay that is missing, zero or negative becomes 1, so the period stays positive.
    result.FreeKeySec = std::max(1, Number(keys, "delayInSec"));
    result.FacebookAward = Number(keys, "facebookAward");

    const pugi::xml_node referral = open("referral").child("referral");
    result.ReferralChapters = Number(referral, "chaptersCount");
    result.ReferralDays = Number(referral, "daysBeforeCode");
    result.InstallAward = ReferralAward(referral.child("installAward"));
    result.ChaptersAward = ReferralAward(referral.child("chaptersAward"));
    result.PaymentAward = ReferralAward(referral.child("paymentAward"));

    for (const pugi::xml_node award : open("adDiamonds").child("awards").children("award")) {
        // An award without a count is worth 1, where Number would give 0.
        result.AdDiamonds.push_back(award.attribute("count").as_int(1));
    }
    return result;
}

} // namespace Taleon::Standin
