#include "platform/scene/Scene.h"

#include <QGuiApplication>

// What the system's libraries keep until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libavcodec\nleak:libavformat\nleak:libavutil\nleak:libffmpegmediaplugin\nleak:libfontconfig\nleak:"
           "libdbus\nleak:libpulse\nleak:libQt6WebEngineCore\nleak:libudev\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (!qEnvironmentVariableIsSet("TALEON_ON_SCREEN")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Taleon::Scene::PrepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
