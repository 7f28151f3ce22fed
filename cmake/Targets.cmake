find_package(GTest REQUIRED)
include(GoogleTest)

# Every source file below FOLDER, which is relative to the caller.
function(zephra_sources variable folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${folder}/*.cpp")
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# A test program made of everything below tests/FOLDER, linked with the remaining arguments.
function(zephra_tests name folder)
    zephra_sources(files "${PROJECT_SOURCE_DIR}/tests/${folder}")
    add_executable(${name} ${files})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_compile_definitions(${name} PRIVATE
        ZEPHRA_RESOURCES="${ZEPHRA_RESOURCES}" ZEPHRA_SOURCES="${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# Gives TARGET the standard library precompiled. Only those headers: ours change too often to gain from it.
function(zephra_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <random>
        <ranges> <span> <string> <string_view> <unordered_map> <variant> <vector>)
endfunction()
