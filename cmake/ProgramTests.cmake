# Tests that run whole programs.

add_custom_target(test_content ALL
    COMMAND pack tests/content ${PROJECT_BINARY_DIR}/test-content
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Packing test content")

add_test(NAME Window COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/apps/bowshot/window_test.py $<TARGET_FILE:bowshot> test-content)

# Each script starts with no player data, unless a line "# continues: OTHER" has it start on what the script OTHER left,
# as the game started again would, or a line "# copies: OTHER" has it start on a copy of that, which it may change
# without disturbing the others. A line "# options: ..." in it adds to drive's command line.
file(GLOB scripts CONFIGURE_DEPENDS tests/scripts/*.drive)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scripts})
set(continued "")
foreach(script ${scripts})
    file(STRINGS ${script} earlier REGEX "^# (continues|copies):")
    string(REGEX REPLACE "# (continues|copies):" "" earlier "${earlier}")
    string(STRIP "${earlier}" earlier)
    list(APPEND continued ${earlier})
endforeach()

# Adds a test for each script, on its own seed when `seed` is empty, else on that seed, with test names and data folders
# of their own (`suffix`), so that the runs on different seeds never share a folder.
function(add_script_tests seed suffix)
    set(data ${PROJECT_BINARY_DIR}/script-data${suffix})
    foreach(script ${scripts})
        cmake_path(GET script STEM name)
        set(test Script.${name}${suffix})
        file(STRINGS ${script} options REGEX "^# options:")
        string(REPLACE "# options:" "" options "${options}")
        separate_arguments(options UNIX_COMMAND "${options}")
        if(NOT "--date" IN_LIST options)
            list(APPEND options --date 2025-03-01T12:00:00)
        endif()
        if(seed)
            list(FIND options --seed own)
            if(own GREATER_EQUAL 0)
                math(EXPR value "${own} + 1")
                list(REMOVE_AT options ${own} ${value})
            endif()
            list(APPEND options --seed ${seed})
        endif()
        file(STRINGS ${script} earlier REGEX "^# continues:")
        string(REPLACE "# continues:" "" earlier "${earlier}")
        string(STRIP "${earlier}" earlier)
        file(STRINGS ${script} source REGEX "^# copies:")
        string(REPLACE "# copies:" "" source "${source}")
        string(STRIP "${source}" source)
        if(earlier)
            list(APPEND options --data-dir ${data}/${earlier})
        elseif(name IN_LIST continued AND NOT source)
            list(APPEND options --data-dir ${data}/${name})
            add_test(NAME ${test}.fresh COMMAND ${CMAKE_COMMAND} -E rm -rf ${data}/${name})
            set_tests_properties(${test}.fresh PROPERTIES FIXTURES_SETUP fresh.${name}${suffix})
        endif()
        # A copy that others start from in turn leaves its folder to them.
        if(source)
            set(folder ${data}/${name})
            list(APPEND options --data-dir ${folder})
            add_test(NAME ${test}.copy COMMAND sh -c "rm -rf \"$0\" && cp -r \"$1\" \"$0\"" ${folder} ${data}/${source})
            set_tests_properties(${test}.copy PROPERTIES FIXTURES_REQUIRED played.${source}${suffix}
                                 FIXTURES_SETUP copied.${name}${suffix} RESOURCE_LOCK script-data.${source}${suffix})
        endif()
        add_test(NAME ${test} COMMAND drive ${options} ${script})
        if(earlier)
            set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED played.${earlier}${suffix}
                                 RESOURCE_LOCK script-data.${earlier}${suffix})
        elseif(source AND name IN_LIST continued)
            set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED copied.${name}${suffix}
                                 FIXTURES_SETUP played.${name}${suffix} RESOURCE_LOCK script-data.${name}${suffix})
        elseif(source)
            set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED copied.${name}${suffix})
        elseif(name IN_LIST continued)
            set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED fresh.${name}${suffix}
                                 FIXTURES_SETUP played.${name}${suffix} RESOURCE_LOCK script-data.${name}${suffix})
        endif()
    endforeach()
endfunction()

add_script_tests("" "")
# Every script passes on any seed: CI plays each on two more.
foreach(seed 42 1001)
    add_script_tests(${seed} ".seed-${seed}")
endforeach()

# What the first chapter leaves on its seed, and the same again when it is played once more on that seed. The scripts in
# tests/scripts/seeded hold for one seed only.
set(gold ${PROJECT_SOURCE_DIR}/tests/scripts/seeded/first-chapter-gold.drive)
add_test(NAME Script.first-chapter.gold
         COMMAND drive --date 2025-03-01T12:00:00 --data-dir ${PROJECT_BINARY_DIR}/script-data/first-chapter ${gold})
set_tests_properties(Script.first-chapter.gold PROPERTIES FIXTURES_REQUIRED played.first-chapter
                     RESOURCE_LOCK script-data.first-chapter)
set(again ${PROJECT_BINARY_DIR}/script-data/first-chapter-again)
add_test(NAME Script.first-chapter.again
         COMMAND sh -c "rm -rf \"$0\" && \"$1\" --seed 7 --date 2025-03-01T12:00:00 --data-dir \"$0\" \"$2\" && \"$1\" --date 2025-03-01T12:00:00 --data-dir \"$0\" \"$3\""
                 ${again} $<TARGET_FILE:drive> ${PROJECT_SOURCE_DIR}/tests/scripts/first-chapter.drive ${gold})

# What the second chapter leaves on its seed, and the same again when it is played once more on that seed, from the
# first chapter's save.
set(twoGold ${PROJECT_SOURCE_DIR}/tests/scripts/seeded/chapter-two-gold.drive)
set_tests_properties(Script.chapter-two PROPERTIES FIXTURES_SETUP played.chapter-two)
add_test(NAME Script.chapter-two.gold
         COMMAND drive --date 2025-03-01T12:00:00 --data-dir ${PROJECT_BINARY_DIR}/script-data/chapter-two ${twoGold})
set_tests_properties(Script.chapter-two.gold PROPERTIES FIXTURES_REQUIRED played.chapter-two
                     RESOURCE_LOCK script-data.chapter-two)
set(twoAgain ${PROJECT_BINARY_DIR}/script-data/chapter-two-again)
add_test(NAME Script.chapter-two.again
         COMMAND sh -c "rm -rf \"$0\" && cp -r \"$1\" \"$0\" && \"$2\" --seed 3 --date 2025-03-01T12:00:00 --data-dir \"$0\" \"$3\" && \"$2\" --date 2025-03-01T12:00:00 --data-dir \"$0\" \"$4\""
                 ${twoAgain} ${PROJECT_BINARY_DIR}/script-data/first-chapter $<TARGET_FILE:drive>
                 ${PROJECT_SOURCE_DIR}/tests/scripts/chapter-two.drive ${twoGold})
set_tests_properties(Script.chapter-two.again PROPERTIES FIXTURES_REQUIRED played.first-chapter
                     RESOURCE_LOCK script-data.first-chapter)

# The scripts that the guides give, played as the guides say.
add_test(NAME Guides COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/apps/docs/guides_test.py ${PROJECT_SOURCE_DIR}
                             ${PROJECT_BINARY_DIR})

# What each program says to a wrong command line or folder.
add_test(NAME Programs COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/apps/programs_test.py ${PROJECT_BINARY_DIR})

# The bench's and drive's options, the bench's filter, and what either leaves when stopped.
add_test(NAME Bench COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/apps/bench/bench_test.py $<TARGET_FILE:bench>
                            $<TARGET_FILE:drive>)
