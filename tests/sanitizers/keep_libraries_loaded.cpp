// Preloaded into the Wayland test's processes under the sanitizers: every
// library stays loaded until the process ends, so that a leak report can
// name the libraries on its stack. Mesa's EGL driver, which Qt's Wayland
// plugin loads, is otherwise unloaded at exit, and what it keeps for the
// life of the process shows up as a leak of an unnamed module that no
// suppression can match.
extern "C" int dlclose(void*) { return 0; }
