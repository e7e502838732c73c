#pragma once

#include "platform/scene/Component.h"

namespace Taleon {

class ChoiceView;
class InventoryService;
class OverlayView;
class StoryCharacterService;
class StoryController;
class StoryEngine;
class StoryStateService;
class StoryView;
class VisualView;
struct StoryParams;

/// What the controller of a chapter and each of its parts work with.
struct StoryStage {
    Ref<StoryParams> Params;
    Ref<StoryEngine> Engine;
    Ref<StoryStateService> State;
    Ref<InventoryService> Inventory;
    Ref<StoryCharacterService> Characters;
    WeakRef<StoryController> Controller;
    WeakRef<StoryView> View;
    WeakRef<OverlayView> Overlays;
    WeakRef<ChoiceView> Choices;
    WeakRef<VisualView> Visuals;
};

/// One of the jobs of the controller. It sits on the controller's object, and ends with it.
class StoryControllerPart : public Component {
public:
    explicit StoryControllerPart(StoryStage stage) : _stage(std::move(stage)) {}

protected:
    const StoryStage _stage;
};

} // namespace Taleon
