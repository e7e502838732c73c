/*
 * Hands control to the scene runner, whose result becomes the exit code.
 */
#include "game/app/GameApplication.h"
#include "platform/device/Application.h"
#include "platform/scene/Scene.h"

int main(int argc, char** argv) {
    return Taleon::Scene::Run(argc, argv, {}, &Taleon::GameApplication::Launch);
}
