#pragma once

#include "platform/base/Event.h"
#include "platform/base/Geometry.h"
#include <QImage>

namespace Taleon {

class SceneObject;
struct LaunchOptions;

/// The one window and what is in it.
namespace Scene {

/// Runs a whole program: reads the launch options, opens the window, calls `start` and steps the clock until it quits.
int Run(int argc, char** argv, const LaunchOptions& defaults, const Action<>& start);

/// What Run is made of, for tests. PrepareProcess comes before the QGuiApplication.
void PrepareProcess();
void Open();
/// One frame: the frame clock, then Qt's animations.
void Step(double seconds);
/// Destroys every object and drops every task, timer and request.
void Close();

/// `build` makes the root objects of the scene of that name.
void Register(const QString& name, Action<> build);
/// Drops the suspended tasks and open requests at once. At the frame's end, destroys every root object that is not kept
/// and builds the scene.
void Load(const QString& name);

/// The objects that take touches at a point of the world, topmost first.
std::vector<Ref<SceneObject>> Raycast(Vector2 point);

/// How labels without a name translate their "#key". Call it again when the language changes.
void SetTranslator(std::function<QString(const QString&)> translate);

/// Calls `action` once, from the event loop, after the window has shown its next frame, or when `atMostSeconds` of
/// the frame clock have passed without one; never once `owner` is gone.
void AfterFrameShown(Object* owner, float atMostSeconds, Action<> action);

QImage Screenshot();
/// Empties the caches of compiled templates and drawn pictures that nothing uses. Assets go with their last Ref.
void ReleaseUnusedAssets();
/// Frees the templates' script values that nothing holds any more, now. Left to itself, the script engine does it at
/// the allocation that fills its heap, inside whatever frame that falls in, and a full pass over a large screen takes
/// milliseconds: work that can wait for a pause.
void CollectScriptGarbage();
/// How many times `CollectScriptGarbage` has run.
int ScriptCollections();
/// Hands the heaps' free pages back to the system, on a pool thread. Otherwise what a screen freed stays with the
/// process, in the heaps of the threads that freed it, until the same threads need it again.
void GiveBackFreeMemory();

} // namespace Scene

/// The window, in pixels from its bottom left corner.
namespace Screen {

int Width();
int Height();
Vector2 Size();
float Dpi();
Rect SafeArea();
void SetSafeAreaInsets(Borders insets);
void Resize(int width, int height);
Event<>& Resized();

} // namespace Screen

} // namespace Taleon
