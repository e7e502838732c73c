#pragma once

#include "editor/script/model/instructions/ScriptInstruction.h"

#include <QStringList>

namespace Taleon::Editor {

class LineWriter;

/// Element names without duplicates, in the order they were first added.
class ElementSet {
public:
    ElementSet() = default;
    /// "a+b+a" gives a and b; the empty text gives one empty name.
    static ElementSet Parse(const QString& joined);

    void Add(const QString& name);
    void Remove(const QString& name) { _names.removeAll(name); }
    bool Contains(const QString& name) const { return _names.contains(name); }
    bool IsEmpty() const { return _names.isEmpty(); }
    const QStringList& Names() const { return _names; }
    /// Whether the set names at least one element: its first name is not blank.
    bool HasNames() const { return !_names.isEmpty() && !_names.first().trimmed().isEmpty(); }
    QString Join() const { return _names.join(u'+'); }

private:
    QStringList _names;
};

/// A command that shows a background, with the elements that it shows and hides.
class BaseBackgroundInstruction : public IScriptInstruction {
public:
    QString Name;
    ElementSet Shown;
    ElementSet Hidden;

    explicit BaseBackgroundInstruction(const CallParameters& parameters);

    QString GetNavigatePreview() const override { return Name; }
    QString ToString() const override;
    /// The command text without its blank, such as "*background".
    virtual QString GetInstructionType() const = 0;

protected:
    virtual void AppendAdditionalProperties(LineWriter& line) const = 0;
};

class BackgroundInstruction final : public BaseBackgroundInstruction {
public:
    ScriptInt Pan = -1;
    QString Todo;
    ScriptInt In = -1;
    ScriptInt Out = -1;
    ScriptBool IsPreZoom;
    int ZoomPosX = 0;
    int ZoomPosY = 0;
    ScriptInt ZoomScale;

    /// Throws FormatException for a zoom position that is no integer.
    explicit BackgroundInstruction(const CallParameters& parameters);

    QString Type() const override { return QStringLiteral("background"); }
    QString GetInstructionType() const override { return QStringLiteral("*background"); }

protected:
    void AppendAdditionalProperties(LineWriter& line) const override;
};

class CutsceneInstruction final : public BaseBackgroundInstruction {
public:
    QString Group;

    explicit CutsceneInstruction(const CallParameters& parameters);

    QString Type() const override { return QStringLiteral("saveCutscene"); }
    QString GetInstructionType() const override { return QStringLiteral("*saveCutscene"); }

protected:
    void AppendAdditionalProperties(LineWriter& line) const override;
};

class SwitchAnimInstruction final : public BaseBackgroundInstruction {
public:
    QString Animation;

    explicit SwitchAnimInstruction(const CallParameters& parameters);

    QString Type() const override { return QStringLiteral("switchAnim"); }
    QString GetInstructionType() const override { return QStringLiteral("*switchAnim"); }

protected:
    void AppendAdditionalProperties(LineWriter& line) const override;
};

} // namespace Taleon::Editor
