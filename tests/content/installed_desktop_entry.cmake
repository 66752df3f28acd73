# Installs the built program into a prefix of its own (whose path holds a blank, as a home folder
# may) and checks that the menu entry installed there starts the program by its full path: the
# menu then finds the program whether or not that prefix's bin folder is on the PATH.
# Arguments: BUILD_DIR (the tree to install), WORK_DIR (a folder the check may remove),
# BINDIR and DATADIR (the install's relative bin and share folders).
set(_prefix "${WORK_DIR}/a prefix")
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${_prefix}"
    RESULT_VARIABLE _status OUTPUT_VARIABLE _output ERROR_VARIABLE _output)
if(NOT _status EQUAL 0)
    message(FATAL_ERROR "The install failed (${_status}):\n${_output}")
endif()
set(_entry "${_prefix}/${DATADIR}/applications/pastimo.desktop")
if(NOT EXISTS "${_entry}")
    message(FATAL_ERROR "No menu entry at ${_entry}")
endif()
file(STRINGS "${_entry}" _exec REGEX "^Exec=")
set(_expected "Exec=\"${_prefix}/${BINDIR}/pastimo\"")
if(NOT _exec STREQUAL _expected)
    message(FATAL_ERROR "The menu entry reads\n  ${_exec}\nwhere it should read\n  ${_expected}")
endif()
if(NOT EXISTS "${_prefix}/${BINDIR}/pastimo")
    message(FATAL_ERROR "The entry names ${_prefix}/${BINDIR}/pastimo, which the install left out")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
