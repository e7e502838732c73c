/*
 * Parses the JSON of a template into a node tree and samples animation tracks. Parse checks the
 * size before reading and the anchors of the whole tree afterwards.
 */
#include "resources/templates/TemplateNode.h"

namespace Taleon {

namespace {

constexpr qsizetype MAX_TEMPLATE_BYTES = qsizetype(1024) * 1024;

void Validate(const TemplateNode& node) {
    if (!node.Anchors.empty() && node.Anchors.size() != 4) {
        throw JsonException("Anchors are four numbers");
    }
    for (const TemplateNode& child : node.Children) {
        Validate(child);
    }
}

} // namespace

NumberPair NumberPair::FromJson(const JsonValue& json) {
    const auto numbers = JsonRules::FromValue<std::vector<float>>(json);
    // Testing the sum catches an infinity or NaN in either number.
    if (numbers.size() != 2 || !std::isfinite(numbers[0] + numbers[1])) {
        throw JsonException("Expected two numbers");
    }
    return {numbers[0], numbers[1]};
}

// Holds the first value before the first key and the last value after the last. Between keys (0,
// 0) and (2, 10), time 0.5 gives a share of 0.25: 2.5 for LINEAR, 1.5625 for SMOOTH, 0 for STEP.
// Keys have to be in ascending time. The divisor cannot be zero, because `before` is at or before
// `seconds` and `after` is later.
float TemplateTrack::ValueAt(float seconds) const {
    const auto after = std::ranges::find_if(Keys, [seconds](const NumberPair& key) { return key.X > seconds; });
    if (after == Keys.begin()) {
        return Keys.empty() ? 0 : after->Y;
    }
    const NumberPair& before = *std::prev(after);
    if (after == Keys.end() || Ease == TrackEase::STEP) {
        return before.Y;
    }
    const float share = (seconds - before.X) / (after->X - before.X);
    return std::lerp(before.Y, after->Y, Ease == TrackEase::SMOOTH ? share * share * (3 - 2 * share) : share);
}

TemplateNode TemplateNode::Parse(const QByteArray& json) {
    if (json.size() > MAX_TEMPLATE_BYTES) {
        throw JsonException("The template is too large");
    }
    auto root = JsonRules::FromText<TemplateNode>(json);
    Validate(root);
    return root;
}

} // namespace Taleon
