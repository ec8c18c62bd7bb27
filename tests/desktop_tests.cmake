# The desktop front end's tests: the window offscreen, the program in real
# X servers, over the accessibility bus, from the command line, packaged.
find_package(Qt6 REQUIRED COMPONENTS Test)

add_executable(hsv_screen_check e2e/screen_check.cpp)
target_link_libraries(hsv_screen_check PRIVATE render gui picture hsv_warnings)

# The window in Qt's offscreen platform, driven with QTest; and the GUI
# layer's own classes.
add_executable(hsv_window_tests
    click_model_test.cpp
    gui_layer_test.cpp
    keyboard_probe_test.cpp
    offscreen_main.cpp
    picture_commands_test.cpp
    window_test.cpp
)
target_link_libraries(hsv_window_tests PRIVATE ui render Qt6::Test GTest::gtest hsv_warnings)
add_test(NAME window COMMAND hsv_window_tests)
set_tests_properties(window PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The desktop's catalogues complete, and free of the program's own texts.
add_test(NAME translations
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/translations_test.sh $<TARGET_FILE:Qt6::lrelease> $<TARGET_FILE:Qt6::lupdate>
            ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/app/translations/hsv_sl.ts)

# The real program in Xvfb, clicked through XTest and captured.
add_test(NAME desktop
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/desktop_test.sh
            $<TARGET_FILE:hsv> $<TARGET_FILE:hsv_screen_check> ${PROJECT_BINARY_DIR}/desktop)

# The command line with no display: usage, mistakes, and exports compared
# pixel for pixel.
# On the x87 path, a library preloaded to lower the unit's precision: the
# program must refuse to draw, saying why in the reader's language.
if(HSV_EXTENDED STREQUAL "native" AND NOT HSV_SANITIZE)
    add_library(hsv_lower_x87_precision SHARED e2e/lower_x87_precision.cpp)
    set_target_properties(hsv_lower_x87_precision PROPERTIES OUTPUT_NAME hsv-lower-x87-precision)
    set(lowered_precision $<TARGET_FILE:hsv_lower_x87_precision>)
endif()
add_test(NAME command_line
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/command_line_test.sh $<TARGET_FILE:hsv> $<TARGET_FILE:hsv_screen_check>
            ${lowered_precision})
# The worksheet: its mistakes, its text, its pictures and its seed.
add_test(NAME worksheet COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/worksheet_test.sh $<TARGET_FILE:hsv>)

# What a screen reader reads over the AT-SPI bus, the readout under the real
# pointer, Copy through the X clipboard, and Save As through its dialog.
add_test(NAME assistive
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/assistive_test.sh
            $<TARGET_FILE:hsv> $<TARGET_FILE:hsv_screen_check>)

# What a screen-reader user hears: the real Orca and speech server, the
# program driven by keys alone. Skipped (77) while another Orca of the same
# user runs, which Orca will not start beside.
add_test(NAME screen_reader COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/screen_reader_test.sh $<TARGET_FILE:hsv>)
set_tests_properties(screen_reader PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)

# Peak memory and allocation counts over many Draws. It replaces malloc,
# which the sanitizers' own allocator must own, so it is left out there.
if(NOT HSV_SANITIZE)
    add_executable(hsv_footprint_tests footprint_test.cpp)
    target_link_libraries(hsv_footprint_tests PRIVATE ui Qt6::Test GTest::gtest hsv_warnings)
    add_test(NAME footprint COMMAND hsv_footprint_tests)
    set_tests_properties(footprint PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()

# The Debian package: built, unpacked, validated, and its program used.
add_test(NAME package
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package_test.sh ${PROJECT_BINARY_DIR} $<TARGET_FILE:hsv_screen_check>)

# The program natively on Wayland: weston's headless backend at output
# scales 1 and 2, driven over the AT-SPI bus, its output captured.
add_test(NAME wayland
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/wayland_test.sh $<TARGET_FILE:hsv> $<TARGET_FILE:hsv_screen_check>)
