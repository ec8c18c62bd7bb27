// Runs the window tests inside one application, on whatever platform
// QT_QPA_PLATFORM names (offscreen in the test suite).
#include <gtest/gtest.h>

#include "gui/t_application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application("hsv_window_tests");
    return RUN_ALL_TESTS();
}
