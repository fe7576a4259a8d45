# Precompiled headers. Every test program reads the same GoogleTest and Qt headers;
# each group of test programs that shares compile flags takes them from one
# precompiled header, built once by a small host program of that group. Test code
# is compiled with less optimisation than the libraries it tests.

set(krt_std_headers <algorithm> <array> <cmath> <cstdint> <cstring> <functional>
  <map> <memory> <string> <utility> <vector>)
set(krt_qt_headers <QCoreApplication> <QDir> <QFile> <QMap> <QObject> <QSettings>
  <QString> <QStringList> <QVariant> <QVector>)
set(krt_qt_widget_headers <QApplication> <QLabel> <QWidget>)

# Flags of every test program's own sources. The Qt libraries make the code that
# uses them position-independent; all test code is, so that one precompiled header
# serves test programs with and without Qt. Outside debug builds test code is
# optimised less and keeps line tables only, enough for a failure's backtrace.
function(krt_test_code_options target)
  target_compile_options(${target} PRIVATE -fPIC $<$<NOT:$<CONFIG:Debug>>:-O1 -g1>)
endfunction()

# krt_add_pch_host(<name> HEADERS <headers...> LIBS <targets...>)
function(krt_add_pch_host name)
  cmake_parse_arguments(H "" "" "HEADERS;LIBS" ${ARGN})
  add_executable(${name} ${CMAKE_SOURCE_DIR}/cmake/pch/pchhost.cpp)
  target_link_libraries(${name} PRIVATE ${H_LIBS})
  target_precompile_headers(${name} PRIVATE ${H_HEADERS})
  krt_test_code_options(${name})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/pch)
endfunction()

# The two groups of GoogleTest programs: those of the libraries, and those of the
# krt program's code with its Qt modules. The few Qt Test programs of the widgets
# share the krt program's own precompiled header.
function(krt_add_test_pch_hosts)
  set(gtest_headers <gtest/gtest.h>)
  krt_add_pch_host(krt_pch_gtest
    HEADERS ${gtest_headers} ${krt_std_headers}
    LIBS GTest::gtest)
  krt_add_pch_host(krt_pch_gtest_qt
    HEADERS ${gtest_headers} ${krt_std_headers} ${krt_qt_headers} ${krt_qt_widget_headers}
    LIBS ${KRT_QT_LIBRARIES} GTest::gtest)
endfunction()

# Compiles a test program's sources as one (a unity build): they share their
# headers and GoogleTest's templates, so the sources of one test program must not
# define the same name twice, even in an anonymous namespace. The one source names
# the others by their path from the source folder, so that its text, and with it
# the compiler cache's key, is the same in every clone. Sources that include their
# own moc output stay apart, since moc must see them as sources.
function(krt_unity_build target)
  get_target_property(sources ${target} SOURCES)
  set(includes "")
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE)
    if(NOT path MATCHES "\\.cpp$")
      continue()
    endif()
    file(STRINGS ${path} own_moc REGEX "#include \".*\\.moc\"")
    if(own_moc)
      continue()
    endif()
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
    string(APPEND includes "#include \"${relative}\"\n")
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
  # A program whose sources all include their moc output has no unity source.
  if(includes STREQUAL "")
    return()
  endif()
  set(unity ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity.cpp)
  file(CONFIGURE OUTPUT ${unity} CONTENT "${includes}")
  target_sources(${target} PRIVATE ${unity})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endfunction()

# Gives a test program the precompiled header of its group, the flags of test
# code and the unity build.
function(krt_use_test_pch target host)
  target_precompile_headers(${target} REUSE_FROM ${host})
  krt_test_code_options(${target})
  krt_unity_build(${target})
  # Most test programs have no Qt classes of their own: their generated moc source
  # is empty and needs no precompiled header.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
