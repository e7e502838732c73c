#pragma once

#include "platform/base/Enums.h"

namespace Taleon {

class Animator;

enum class AnimatorParamType { FLOAT, INT, BOOL, TRIGGER };
ENUM_TABLE(AnimatorParamType, FLOAT, INT, BOOL, TRIGGER)

/// One named animator parameter with its value. A typed reader throws for a parameter of another type.
class AnimatorParamValue {
public:
    AnimatorParamValue(QString name, AnimatorParamType type, float value);

    static AnimatorParamValue CreateTriggerParam(const QString& name, bool needSetTrigger = true);
    static AnimatorParamValue CreateBoolParam(const QString& name, bool value);
    static AnimatorParamValue CreateIntParam(const QString& name, int value);
    static AnimatorParamValue CreateFloatParam(const QString& name, float value);
    static AnimatorParamValue CreateEmpty();

    const QString& Name() const { return _name; }
    AnimatorParamType Type() const { return _type; }
    float RawValue() const { return _rawValue; }

    float GetFloat() const;
    int GetInt() const;
    bool GetBool() const;
    bool IsSetTrigger() const;
    /// 1 for 0, and 0 for everything else.
    AnimatorParamValue InversedParamValue() const;

    void WriteTo(Animator& animator) const;

private:
    float RawValueOf(AnimatorParamType wanted) const;

    QString _name;
    AnimatorParamType _type;
    float _rawValue;
};

} // namespace Taleon
