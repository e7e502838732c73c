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
        // Off screen no test draws on the display. Given one, Qt's offscreen platform would open it for OpenGL and
        // load Mesa's software driver, which unloads itself at the end and leaves LeakSanitizer an allocation it can
        // no longer name nor suppress; and Qt WebEngine's context would cost each test process some 50 MB.
        qunsetenv("DISPLAY");
    }
    Taleon::Scene::PrepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
