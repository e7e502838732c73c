#pragma once

#include "ui/Controller.h"

namespace Taleon {

class AssetDescriptorAccess;
class AssetManager;
class StoryContext;

/// A list that the game menu opens. It brings its own fog, calls back when it has closed, and removes itself.
class StandingsDialog : public Component {
public:
    static void Describe(Describer<StandingsDialog>& d);

protected:
    /// One element of that class for each name, with lines between them.
    Task<> Show(ControllerType item, QStringList names, Action<> callback);

    Ref<StoryContext> _storyContext;

private:
    void OnCloseClick() const { _animator->SetTrigger("Close"); }
    void OnClosed() const;

    Ref<UIService> _uiService;
    Ref<SceneObject> _content;
    Ref<Animator> _animator;
    Action<> _closeCallback;
};

class RelationDialog final : public StandingsDialog {
public:
    static void Describe(Describer<RelationDialog>& d);
    Task<> Init(Action<> callback);
};

class PropertyDialog final : public StandingsDialog {
public:
    static void Describe(Describer<PropertyDialog>& d);
    Task<> Init(Action<> callback);
};

class RelationItemPanel final : public Component {
public:
    static void Describe(Describer<RelationItemPanel>& d);
    Task<> Init(QString actorName);

private:
    Ref<StoryContext> _storyContext;
    Ref<AssetManager> _assetManager;
    Ref<Image> _avatar;
    Ref<Image> _smileImage;
    Ref<UILabel> _actorText;
};

class PropertyItemPanel final : public Component {
public:
    static void Describe(Describer<PropertyItemPanel>& d);
    void Init(const QString& propertyName);

private:
    Ref<StoryContext> _storyContext;
    Ref<AssetManager> _assetManager;
    Ref<AssetDescriptorAccess> _assetDescriptorAccess;
    Ref<Image> _icon;
    Ref<UILabel> _propertyText;
    Ref<UILabel> _propertyValueText;
};

} // namespace Taleon
