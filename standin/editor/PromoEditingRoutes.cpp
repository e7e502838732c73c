/*
 * Creates, edits and lists promo codes for the admin tools. SentCode turns the form into a
 * PromoCode for both Create and Edit, and leaves the code's text and start date to them. Lookups
 * go through FindPromoCode, while writes go to PromoTable. Create makes all its checks of the form
 * before it stores the first code, so a refused request leaves no part of a batch behind.
 */
#include "base/Text.h"
#include "editor/EditorRoutes.h"
#include "game/LiveOps.h"

#include <random>

namespace Taleon::Standin {
namespace {

constexpr int MAX_COUNT = 20;
constexpr int GENERATED_LENGTH = 10;

// The bound of 0x80 keeps the result to ASCII whatever the locale counts as a letter: "SALE24"
// passes, "SALE-24" does not. An empty text is refused, as all_of alone would accept it.
bool IsCodeText(const std::string& code) {
    return !code.empty() && std::ranges::all_of(code, [](unsigned char c) { return std::isalnum(c) != 0 && c < 0x80; });
}

/// The fields that a create and an edit share; a pass must come as a JSON object.
PromoCode SentCode(const EditorCall& call) {
    const Form& params = call.Params();
    PromoCode promo;
    promo.Limit = params.Int("limit");
    // CHOICEPASS serves as the highest type number, so a type added after it needs a new bound
    // here.
    promo.PromoType = params.IntBetween("promoType", 0, static_cast<int>(PromoType::CHOICEPASS));
    promo.FinishDate = params.Int("finishDate");
    // A currency code carries its amounts and is done. The other types leave the amounts at their
    // defaults and must bring awardInfo instead.
    if (promo.PromoType == static_cast<int>(PromoType::CURRENCY)) {
        promo.Diamonds = params.Int("diamonds");
        promo.Keys = params.Int("keys");
        promo.Coins = params.Int("coins");
        promo.VipDays = params.Int("vip");
        return promo;
    }
    promo.AwardInfo = params.Text("awardInfo");
    // A text that fails to parse gives a discarded value, which is no object either, so one check
    // refuses both broken JSON and JSON of another kind.
    if (const Json pass = ParseWithin(promo.AwardInfo, PASS_LIMITS);
        !pass.is_object() || !IdsFit(pass, {"bookId", "type"})) {
        throw ApiError(ErrorCode::INVALID_REQUEST_PARAMS, "awardInfo must be a flat JSON object of at most 1 KB");
    }
    return promo;
}

std::string GeneratedCode(const Call& call) {
    // These 32 characters leave out I, O, 0 and 1, which are easily mistaken for one another. Ten
    // of them make 32^10, or 2^50, possible codes, so a second try is rarely needed.
    static constexpr std::string_view LETTERS = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::random_device source;
    // The distribution includes both ends, hence the size less one: indexes run from 0 to 31.
    std::uniform_int_distribution<std::size_t> pick(0, LETTERS.size() - 1);
    while (true) {
        std::string code;
        for (int i = 0; i < GENERATED_LENGTH; ++i) {
            code += LETTERS[pick(source)];
        }
        // Create stores each code before it asks for the next one, so this lookup is made with the
        // batch's earlier codes already written.
        if (!FindPromoCode(call, code)) {
            return code;
        }
    }
}

/// Codes of the editor's choosing or, for an empty "promo", "count" codes of the server's; each starts now.
Json Create(EditorCall& call) {
    const int count = call.Params().IntBetween("count", 1, MAX_COUNT);
    const std::string custom = call.Params().TextOrEmpty("promo");
    PromoCode sent = SentCode(call);
    sent.StartDate = call.Base.Now;
    if (!custom.empty()) {
        // One text can name one code only, so a custom text goes with a count of 1.
        if (count != 1 || !IsCodeText(custom)) {
            throw ApiError(ErrorCode::INVALID_REQUEST_PARAMS, "a code of one's own is one code of letters and digits");
        }
        if (FindPromoCode(call.Base, custom)) {
            // A taken code is an ordinary answer with "duplicate" set, not an error, and nothing
            // is stored.
            return {{"success", false}, {"duplicate", true}, {"promoCodes", Json::array()}};
        }
    }
    PromoTable table(call.Base.Db);
    Json created = Json::array();
    for (int i = 0; i < count; ++i) {
        StoredPromoCode code;
        // Assigns the PromoCode part alone. The text and the id differ from code to code and are
        // set below.
        static_cast<PromoCode&>(code) = sent;
        code.Promo = custom.empty() ? GeneratedCode(call.Base) : custom;
        code.Id = table.Items.NextId(PromoTable::FIRST_ID);
        table.Put(code);
        // The cast sends the PromoCode part, without what StoredPromoCode adds for the store, such
        // as the id.
        created.push_back(static_cast<const PromoCode&>(code));
    }
    return {{"success", true}, {"duplicate", false}, {"promoCodes", created}};
}

/// Changes everything but the code's text and start; a code of the rules is written into the editor's table. An
/// unknown code answers null.
Json Edit(EditorCall& call) {
    std::optional<StoredPromoCode> found = FindPromoCode(call.Base, call.Params().Text("promo"));
    if (!found) {
        return nullptr;
    }
    PromoTable table(call.Base.Db);
    // The row in the editor's table is preferred to what the general lookup found, so that an edit
    // continues from the stored id.
    StoredPromoCode code = table.Find(found->Promo).value_or(*found);
    // An id of 0 marks a code that has no row of its own yet, so it gets the next free one.
    if (code.Id == 0) {
        code.Id = table.Items.NextId(PromoTable::FIRST_ID);
    }
    // The assignment below replaces the whole PromoCode part, and SentCode sets neither the text
    // nor the start, so both are kept aside and put back.
    const std::string text = code.Promo;
    const Seconds start = code.StartDate;
    static_cast<PromoCode&>(code) = SentCode(call);
    code.Promo = text;
    code.StartDate = start;
    table.Put(code);
    return static_cast<const PromoCode&>(code);
}

Json List(EditorCall& call) {
    Json codes = Json::array();
    for (const StoredPromoCode& code : AllPromoCodes(call.Base)) {
        codes.push_back(static_cast<const PromoCode&>(code));
    }
    return codes;
}

EditorRoutes PromoEditingRoutes() {
    return {
        {"promo/create", {&Create, Permission::ADMIN_TOOLS}},
        {"promo/edit", {&Edit, Permission::ADMIN_TOOLS}},
        {"promo/list", {&List, Permission::ADMIN_TOOLS}},
    };
}

} // namespace

EDITOR_ROUTES(PromoEditingRoutes);

} // namespace Taleon::Standin
