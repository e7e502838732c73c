#pragma once

#include "ui/Controller.h"

namespace Taleon {

class AssetDescriptorAccess;
class AssetManager;

/// Groups thousands with full stops: 1234 is "1.234".
QString FormatPropertyValue(int value);

/// A notice of a change, for which the next one waits.
class ChangePanel : public Component {
public:
    /// Complete once the notice has been seen, or has gone.
    Task<> ShowFinish() const { return _showFinish.GetTask(); }

protected:
    void Finish() const { _showFinish.TrySetResult(); }
    void Remove();

private:
    TaskSource<> _showFinish;
};

/// An actor's name with an arrow, which is larger for a change of more than two points.
class RelationChangePanel final : public ChangePanel {
public:
    static void Describe(Describer<RelationChangePanel>& d);
    void Init(const QString& actorName, int currentValue, int nextValue, bool isUp);

private:
    Ref<UILabel> _actorText;
};

/// Turns the mark of an actor's old kind of relation into the new one.
class RelationChangeTypePanel final : public ChangePanel {
public:
    static void Describe(Describer<RelationChangeTypePanel>& d);
    void Init(const QString& actorName, const QString& oldType, const QString& newType);

private:
    Ref<AssetManager> _assetManager;
    Ref<UILabel> _actorText;
    Ref<Image> _currentTypeImage;
    Ref<Image> _nextTypeImage;
};

class PropertyChangePanel final : public ChangePanel {
public:
    static void Describe(Describer<PropertyChangePanel>& d);
    void Init(const QString& property, int currentValue, int nextValue, int incrementValue, bool isUp);

private:
    Ref<AssetManager> _assetManager;
    Ref<AssetDescriptorAccess> _assetDescriptorAccess;
    Ref<UILabel> _incrementText;
    Ref<UILabel> _firstText;
    Ref<UILabel> _secondText;
    Ref<UILabel> _propertyText;
    Ref<Image> _propertyImage;
};

} // namespace Taleon
