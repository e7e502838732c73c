/*
 * Keeps a parameter of any of the four types as one float tagged with its type. The factories pack
 * the value, with false as 0 and true as 1, and the typed readers unpack it after `RawValueOf` has
 * compared the tags. `WriteTo` picks the reader by the same tag, so that comparison cannot fail
 * there.
 */
#include "core/scene/AnimatorParamValue.h"

#include "platform/animation/Animator.h"
#include "platform/base/Numbers.h"

namespace Taleon {

using enum AnimatorParamType;

AnimatorParamValue::AnimatorParamValue(QString name, AnimatorParamType type, float value)
    : _name(std::move(name)), _type(type), _rawValue(value) {}

AnimatorParamValue AnimatorParamValue::CreateTriggerParam(const QString& name, bool needSetTrigger) {
    return {name, TRIGGER, float(needSetTrigger)};
}

AnimatorParamValue AnimatorParamValue::CreateBoolParam(const QString& name, bool value) {
    return {name, BOOL, float(value)};
}

AnimatorParamValue AnimatorParamValue::CreateIntParam(const QString& name, int value) {
    // A float holds every integer exactly only up to 16777216 in size; 16777217 comes back from
    // `GetInt` as 16777216.
    return {name, INT, float(value)};
}

AnimatorParamValue AnimatorParamValue::CreateFloatParam(const QString& name, float value) {
    return {name, FLOAT, value};
}

AnimatorParamValue AnimatorParamValue::CreateEmpty() {
    // `lowest()` is the most negative finite float, whereas `min()` would be a tiny positive one.
    return CreateFloatParam("", std::numeric_limits<float>::lowest());
}

float AnimatorParamValue::GetFloat() const {
    return RawValueOf(FLOAT);
}

int AnimatorParamValue::GetInt() const {
    return Numbers::TruncateToInt(RawValueOf(INT));
}

bool AnimatorParamValue::GetBool() const {
    return RawValueOf(BOOL) != 0;
}

bool AnimatorParamValue::IsSetTrigger() const {
    return RawValueOf(TRIGGER) != 0;
}

AnimatorParamValue AnimatorParamValue::InversedParamValue() const {
    // Inverting twice restores only 0 and 1: a raw value of 5 becomes 0 and then 1. The type is
    // kept.
    return {_name, _type, float(_rawValue == 0)};
}

void AnimatorParamValue::WriteTo(Animator& animator) const {
    switch (_type) {
    case FLOAT: return animator.SetFloat(_name, GetFloat());
    case INT: return animator.SetInteger(_name, GetInt());
    case BOOL: return animator.SetBool(_name, GetBool());
    // A raw value of 0 actively withdraws the trigger, which is what
    // `AdvancedAnimator::ResetTrigger` relies on.
    case TRIGGER: return IsSetTrigger() ? animator.SetTrigger(_name) : animator.ResetTrigger(_name);
    }
}

float AnimatorParamValue::RawValueOf(AnimatorParamType wanted) const {
    if (_type != wanted) {
        throw InvalidOperationException(QString("Parameter %1 has type %2, but was tried to get %3 value")
                                            .arg(_name, EnumName(_type), EnumName(wanted).toLower()));
    }
    return _rawValue;
}

} // namespace Taleon
