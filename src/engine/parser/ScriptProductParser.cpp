/*
 * Lists the products of a script with their prices and items, in one scan over options and
 * inventory calls. A given engine supplies the state in which parameters are evaluated; without
 * one, the answer is the product group of a new engine.
 */
#include "engine/parser/ScriptProductParser.h"

#include "engine/StoryEngine.h"
#include "engine/instruction/CallInstruction.h"
#include "engine/instruction/ChoiceOptionInstruction.h"
#include "engine/method/CallRegistrations.h"
#include "engine/method/InstructionType.h"
#include "engine/parser/BlockScan.h"

namespace Taleon::ScriptProductParser {
namespace {

void AddProduct(ProductsGroup& group, const QString& product, int price, const QString& item) {
    // Both maps are filled together, so they hold the same products. A product met at price 5 and
    // again at 7 stays at 5, and a price below 1 is ignored.
    if (price >= 1 && !product.isEmpty() && !group.Products.Contains(product)) {
        group.Products[product] = price;
        group.Items[product] = item;
    }
}

QString ItemOf(const ChoiceOptionInstruction& option, const StoryEngine& engine) {
    // Appearance goes before clothes, but both are evaluated before the loop starts, so a failure
    // in either leaves the option out.
    for (const QString& preset : {option.GetAppearance(engine), option.GetClothes(engine)}) {
        if (!preset.isEmpty()) {
            return preset;
        }
    }
    return option.Text;
}

void ParseProduct(const BaseInstruction& instruction, const StoryEngine& engine, ProductsGroup& group) {
    if (const auto* option = instruction.As<ChoiceOptionInstruction>()) {
        AddProduct(group, option->GetProduct(engine), option->GetPrice(engine), ItemOf(*option, engine));
    } else if (const auto* call = instruction.As<CallInstruction>();
               call && call->Method == InstructionType::INVENTORY) {
        const CallParameters parameters = CallRegistrations::BuildParams(*call, engine);
        AddProduct(group, parameters.GetString("product"), parameters.GetInt("price"), parameters.GetString("item"));
    }
}

} // namespace

Ref<ProductsGroup> GetProducts(const Ref<BlockInstruction>& script, const StoryEngine* engine) {
    if (!engine) {
        return New<StoryEngine>(script)->ProductsGroup();
    }
    auto group = New<ProductsGroup>();
    ScanBlock(*script, [&](const BaseInstruction& instruction) {
        // Guarded one instruction at a time, so a parameter that cannot be evaluated costs only
        // its own entry.
        SkipIfNotEvaluable([&] { ParseProduct(instruction, *engine, *group); });
    });
    return group;
}

} // namespace Taleon::ScriptProductParser
