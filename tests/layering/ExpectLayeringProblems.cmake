# Runs the layering check on a small source tree with known faults and compares what it reports, line by
# line, with the expected list: every fault is caught with its file, line and rule, and nothing else is.
#
#   cmake -DZZ_CHECK_SCRIPT=<CheckLayering.cmake> -DZZ_FIXTURE=<tree holding src/> -DZZ_EXPECTED=<file> -P ...

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${CMAKE_COMMAND}" -DZZ_CHECK_ROOT=${ZZ_FIXTURE} -P "${ZZ_CHECK_SCRIPT}"
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "the layering check passed a tree with faults:\n${output}")
endif()

string(REPLACE ";" "," output "${output}")
string(REPLACE "\n" ";" lines "${output}")
list(FILTER lines INCLUDE REGEX "^src/")
file(STRINGS "${ZZ_EXPECTED}" expected)
if(NOT lines STREQUAL expected)
    string(REPLACE ";" "\n" got "${lines}")
    string(REPLACE ";" "\n" want "${expected}")
    message(FATAL_ERROR "the layering check reported\n${got}\n\nexpected\n${want}")
endif()
list(LENGTH expected count)
message(STATUS "the layering check reported the ${count} faults of the fixture")
