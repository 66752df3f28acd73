# How the build saves compile time: precompiled headers for clang and unity builds.
#
# Precompiled headers for clang. Most of a translation unit's compile time here is spent parsing
# Qt's and the standard library's headers (a test includes some 260,000 lines), and every source
# includes much the same ones. Three precompiled headers are made once and shared by every target
# of their kind:
#
#   core     Qt Core and the standard library: the Core-only platform layer and the activities'
#            logic libraries;
#   widgets  the same with Qt Gui and Widgets: the platform layer, the shell, the windows and the
#            program;
#   tests    the same with QtTest: the test programs, their support library and the benchmarks.
#
# Clang reads a precompiled header lazily, declaration by declaration: eight test compilations side
# by side take 40% less time with it. GCC's precompiled header is a memory image of its whole parse
# (160-340 MB here), which every compilation maps and relocates at start; eight of them side by side
# took longer than without, so GCC builds without one by default.
#
# A precompiled header is only used by a compilation with the same macros as the one that made
# it; clang refuses any other (and GCC, with -Winvalid-pch and -Werror), so a mismatch fails the
# build instead of slowing it down unseen. QtTest defines the test's own build and source folder
# for QFINDTESTDATA, a different one in every test folder; the tests find their data through
# PASTIMO_CONTENT_DIR instead, so those two macros are undefined for them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(_pastimo_pch_default ON)
else()
    set(_pastimo_pch_default OFF)
endif()
option(PASTIMO_PCH "Precompile the Qt and standard headers shared by every source" ${_pastimo_pch_default})

set(_pastimo_pch_core
    <algorithm> <array> <cmath> <functional> <memory> <optional> <vector>
    <QByteArray> <QCoreApplication> <QDate> <QDir> <QEvent> <QFile> <QFileInfo> <QHash> <QList>
    <QLocale> <QObject> <QPointer> <QRegularExpression> <QSet> <QSettings> <QString> <QStringList>
    <QTimer> <QVariant>)
set(_pastimo_pch_widgets ${_pastimo_pch_core}
    <QColor> <QFont> <QIcon> <QImage> <QKeyEvent> <QMouseEvent> <QPainter> <QPainterPath>
    <QPixmap> <QScreen> <QWindow>
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFrame> <QGroupBox> <QHeaderView>
    <QLabel> <QLineEdit> <QListWidget> <QMainWindow> <QMenu> <QMenuBar> <QPushButton>
    <QRadioButton> <QStatusBar> <QTableWidget> <QVBoxLayout> <QWidget>)
set(_pastimo_pch_tests ${_pastimo_pch_widgets} <QtTest>)
set(_pastimo_pch_test_undefines -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)

if(PASTIMO_PCH)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pastimo_pch.cpp CONTENT "// The precompiled headers' own translation unit.\n")
    foreach(_kind core widgets tests)
        add_library(pastimo_pch_${_kind} OBJECT ${CMAKE_BINARY_DIR}/pastimo_pch.cpp)
        set_target_properties(pastimo_pch_${_kind} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        target_precompile_headers(pastimo_pch_${_kind} PRIVATE ${_pastimo_pch_${_kind}})
    endforeach()
    target_link_libraries(pastimo_pch_core PRIVATE Qt6::Core)
    target_link_libraries(pastimo_pch_widgets PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
    target_link_libraries(pastimo_pch_tests PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport
                                                    Qt6::Test)
    target_compile_options(pastimo_pch_tests PRIVATE ${_pastimo_pch_test_undefines})
endif()

# Unity builds. The program's libraries compile their sources in batches of eight, one
# translation unit per batch, so each batch parses Qt's headers once: the libraries take about a
# third of the compile time they would file by file. Names at file scope (anonymous namespaces,
# statics) are therefore unique within each library. Off, every source compiles on its own.
option(PASTIMO_UNITY "Compile the program's libraries in batches (unity build)" ON)

# Gives a target of the program the precompiled header of its kind (core, widgets or tests);
# libraries also build in batches.
function(pastimo_compile_setup target kind)
    get_target_property(_type ${target} TYPE)
    if(PASTIMO_UNITY AND _type STREQUAL "STATIC_LIBRARY")
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
    if(NOT PASTIMO_PCH)
        return()
    endif()
    target_precompile_headers(${target} REUSE_FROM pastimo_pch_${kind})
    if(kind STREQUAL "tests")
        target_compile_options(${target} PRIVATE ${_pastimo_pch_test_undefines})
    endif()
endfunction()

# moc without the compiler's own include folders. AUTOMOC hands moc every include folder of a
# target, the compiler's own among them (CMake before 4.1 cannot leave them out), and moc then
# reads the standard library's headers through for every class it meets: 6 s a test program,
# where the same run without them takes under one, and gives the same output (moc copies type
# names as they stand; it needs Qt's headers, which keep their folders, not the standard
# library's). That was a third of the clang tree's build time. So AUTOMOC runs moc through a
# small script that drops exactly those folders and hands everything else on.
function(pastimo_moc_without_system_includes)
    # Where moc cannot be named here, AUTOMOC keeps its own.
    get_target_property(_moc Qt6::moc LOCATION)
    if(NOT _moc)
        return()
    endif()
    set(_patterns ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
    if(NOT _patterns)
        return()
    endif()
    list(TRANSFORM _patterns PREPEND "\"-I")
    list(TRANSFORM _patterns APPEND "\"")
    list(JOIN _patterns " | " _patterns)
    # Written only when its text changes, so moc does not run again at every configure.
    set(_script ${CMAKE_BINARY_DIR}/pastimo-moc)
    file(CONFIGURE OUTPUT ${_script} @ONLY CONTENT [=[#!/bin/sh
# moc without the compiler's own include folders (made by cmake/CompileTime.cmake).
for arg do
    shift
    case "$arg" in
    @_patterns@) ;;
    *) set -- "$@" "$arg" ;;
    esac
done
exec "@_moc@" "$@"
]=])
    file(CHMOD ${_script} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    # Every target with AUTOMOC, in every folder of the build.
    set(_folders ${CMAKE_SOURCE_DIR})
    while(_folders)
        list(POP_FRONT _folders _folder)
        get_property(_subfolders DIRECTORY ${_folder} PROPERTY SUBDIRECTORIES)
        list(APPEND _folders ${_subfolders})
        get_property(_targets DIRECTORY ${_folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(_target ${_targets})
            get_target_property(_automoc ${_target} AUTOMOC)
            if(_automoc)
                set_target_properties(${_target} PROPERTIES AUTOMOC_EXECUTABLE ${_script})
            endif()
        endforeach()
    endwhile()
endfunction()
