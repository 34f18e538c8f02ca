# Tests that run whole programs.

add_custom_target(test_content ALL
    COMMAND pack tests/content ${PROJECT_BINARY_DIR}/test-content
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Packing test content")

add_test(NAME Window COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/apps/bowshot/window_test.py $<TARGET_FILE:bowshot> test-content)

# Each script starts with no player data. A line "# options: ..." in it adds to drive's command line.
file(GLOB scripts CONFIGURE_DEPENDS tests/scripts/*.drive)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scripts})
foreach(script ${scripts})
    file(STRINGS ${script} options REGEX "^# options:")
    string(REPLACE "# options:" "" options "${options}")
    separate_arguments(options UNIX_COMMAND "${options}")
    if(NOT "--date" IN_LIST options)
        list(APPEND options --date 2025-03-01T12:00:00)
    endif()
    cmake_path(GET script STEM name)
    add_test(NAME Script.${name} COMMAND drive ${options} ${script})
endforeach()
