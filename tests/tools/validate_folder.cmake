# Runs "tavora-data validate" on every package file of FOLDER; fails on any
# problem it reports, or when the folder holds no package at all.
file(GLOB packages "${FOLDER}/*.dat")
if(NOT packages)
    message(FATAL_ERROR "no package files in ${FOLDER}")
endif()
execute_process(COMMAND ${TOOL} validate ${packages}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "validate found problems (${status}):\n${out}${err}")
endif()
list(LENGTH packages count)
message(STATUS "${count} shipped packages are sound")
