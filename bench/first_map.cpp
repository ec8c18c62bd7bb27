// Starts a program and reports how long it takes until it maps its first
// top-level window: hsv_first_map PROGRAM [ARGUMENTS...]
// Prints "PID MILLISECONDS WINDOW" and leaves the program running.
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

// Selects map events on the root window first, then forks and runs the program, and reads events
// until one reports an ordinary window being mapped. The clock starts just before the fork, so
// process creation and loading count.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "%s: cannot connect to the display\n", argv[0]);
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // SubstructureNotify on the root reports the mapping of its direct children, whichever client
    // created them.
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    // xcb buffers requests, so the selection is sent now, before the child can map anything.
    xcb_flush(connection);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // argv ends with a null pointer, so argv + 1 is already a complete argument list.
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        // Reached only if execvp fails; _exit skips the stdio flushing and exit handlers inherited
        // from the parent.
        _exit(127);
    }
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        // The top bit marks events sent by another client, so it is masked off before comparing.
        if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        // Override-redirect windows, such as menus and tooltips, bypass the window manager and do
        // not count.
        if (map->override_redirect) continue;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("%d %.1f %u\n", static_cast<int>(child), ms, map->window);
        return 0;
    }
    std::fprintf(stderr, "%s: the display closed before a window was mapped\n", argv[0]);
    return 1;
}
