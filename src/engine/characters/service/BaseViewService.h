#pragma once

#include "core/ioc/Injection.h"
#include "engine/characters/view/CharacterView.h"
#include "platform/async/Task.h"

namespace Taleon {

class ObjectTemplate;
class ResourceService;

/// Knows which actors the running chapter hides as silhouettes. It may throw when no chapter is running.
class ISilhouetteSource {
public:
    virtual ~ISilhouetteSource() = default;
    virtual bool IsSilhouette(const QString& actor) const = 0;
};

/// What the builders of layered and of custom characters share.
class BaseViewService : public Object {
public:
    static void Describe(Injections<BaseViewService>& d);

    static Task<Ref<CharacterView>> BuildEmpty();
    /// Darkens every image at and below `object`, also those that a later emotion or variant will show.
    static void AddSilhouette(const Ref<SceneObject>& object);
    bool CanShowSilhouette(const QString& actor) const;

protected:
    /// An instance that destroys itself unless it is given a parent in time.
    static Ref<SceneObject> InstantiateView(const ObjectTemplate& viewTemplate);

    Ref<ResourceService> _resourceService;

private:
    IoCProvider<ISilhouetteSource> _silhouettes;
};

} // namespace Taleon
