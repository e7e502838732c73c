#include "base/MemoryReserve.h"
#include "base/Text.h"
#include "game/World.h"
#include "http/Listener.h"
#include "http/TestControls.h"

#include <malloc.h>
#include <pthread.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <thread>

using namespace Taleon::Standin;

namespace {

namespace fs = std::filesystem;

constexpr const char* USAGE = "usage: taleon-standin [--port N] [--data-dir DIR] [--test-controls]";
constexpr int DEFAULT_PORT = 8470;
constexpr int HIGHEST_PORT = 65535;

fs::path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share") / "taleon-standin";
}

struct Options {
    int Port = DEFAULT_PORT;
    fs::path DataFolder = DefaultDataFolder();
    bool WithTestControls = false;
};

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--test-controls") {
            options.WithTestControls = true;
        } else if (arguments[i] == "--port" && hasValue) {
            options.Port = ParseInt(arguments[++i]).value_or(-1);
        } else if (arguments[i] == "--data-dir" && hasValue) {
            options.DataFolder = arguments[++i];
        } else {
            throw std::runtime_error(USAGE);
        }
    }
    if (options.Port < 0 || options.Port > HIGHEST_PORT) {
        throw std::runtime_error(USAGE);
    }
    return options;
}

/// The build packs the content beside the folder of its programs.
fs::path ContentFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

void Serve(const Options& options) {
    Listener listener(options.Port, options.DataFolder);
    World world({ContentFolder(), listener.BaseUrl()}, options.DataFolder, options.WithTestControls);
    Site site(world);
    TestControls controls(world, site, listener);

    std::cout << listener.BaseUrl() << "/config\n" << std::flush;
    listener.Serve(
        [&](const Request& request) {
            return options.WithTestControls ? controls.Admit(request) : site.Admit(request);
        },
        [&](Request request) {
            return options.WithTestControls ? controls.Respond(std::move(request)) : site.Respond(std::move(request));
        },
        [&](const Request& request) {
            return options.WithTestControls ? controls.AnswerAtOnce(request) : site.AnswerAtOnce(request);
        },
        [&](const Request& request) { return site.Writes(request); });
}

/// Each thread takes the addresses of its whole stack, and the allocator those of each of its arenas (64 MB), used or
/// not. With a thousand handler threads waiting for their turns to write, the defaults would take more addresses than
/// a process is often allowed, and memory would run short with most of it unused: a handler's stack needs far less
/// than 2 MB, and the allocator keeps to as many arenas as the processor runs threads.
void KeepAddressesFew() {
    constexpr std::size_t THREAD_STACK_BYTES = std::size_t{2} << 20;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) == 0) {
        if (pthread_attr_setstacksize(&attributes, THREAD_STACK_BYTES) == 0) {
            pthread_setattr_default_np(&attributes);
        }
        pthread_attr_destroy(&attributes);
    }
    mallopt(M_ARENA_MAX, static_cast<int>(std::max(1U, std::thread::hardware_concurrency())));
}

} // namespace

/// Any signal may end the server: every request is committed before it is answered.
int main(int argc, char** argv) {
    // Bodies and answers of megabytes go straight to the system and back. Left to move its threshold up, the allocator
    // would keep them in the arenas of the 64 threads once freed, and a burst of large requests would stay resident.
    constexpr int LARGE_BLOCK_BYTES = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    KeepAddressesFew();
    MemoryReserve::Install();
    // Answers are sent from their file straight to the sockets, which has no flag to keep a client that has gone from
    // raising the signal: that client's connection ends, and no other.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        Serve(ParseOptions({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        std::cerr << "taleon-standin: " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
