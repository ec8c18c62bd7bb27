# GoogleTest is not installed for WebAssembly: it is built from the sources
# Debian's libgtest-dev installs, when they are there.
# Defines GTest::gtest and GTest::gtest_main and sets GTest_FOUND.
function(hsv_googletest_from_source)
    set(source /usr/src/googletest)
    if(TARGET GTest::gtest OR NOT EXISTS ${source}/CMakeLists.txt)
        return()
    endif()
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${source} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    # Its own build names them GTest::gtest and GTest::gtest_main.
    set(GTest_FOUND TRUE PARENT_SCOPE)
endfunction()
