# Small helpers shared by the folders of the build.

# Adds every listed folder that has a CMakeLists.txt; folders appear as code arrives.
function(krt_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# krt_add_gtest(<name> SOURCES <files...> [LIBS <targets...>])
# A GoogleTest executable registered with CTest. Tests run in their own working
# folder under the build tree so their files never mix with the program folder.
function(krt_add_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(krtcore IN_LIST T_LIBS)
    krt_use_test_pch(${name} krt_pch_gtest_qt)
  else()
    krt_use_test_pch(${name} krt_pch_gtest)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(workdir ${CMAKE_BINARY_DIR}/tests/work/${name})
  file(MAKE_DIRECTORY ${workdir})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${workdir}
    TEST_LIST ${name}_TESTS
    DISCOVERY_TIMEOUT 60)
  # The discovered tests get their environment from a file read after the
  # discovery's own: a list given through gtest_discover_tests would be split.
  set(envfile ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${envfile}
    "foreach(t IN LISTS ${name}_TESTS)\n"
    "  set_tests_properties(\"\${t}\" PROPERTIES ENVIRONMENT \"QT_QPA_PLATFORM=offscreen;KRT_PROGRAM_DIR=${KRT_PROGRAM_DIR};KRT_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data\")\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${envfile})
endfunction()

# krt_add_qtest(<name> SOURCES <files...> [LIBS <targets...>])
# A Qt Test executable (widgets) run under the offscreen platform.
function(krt_add_qtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} Qt5::Test)
  krt_use_test_pch(${name} krtcore)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(workdir ${CMAKE_BINARY_DIR}/tests/work/${name})
  file(MAKE_DIRECTORY ${workdir})
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${workdir})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KRT_PROGRAM_DIR=${KRT_PROGRAM_DIR};KRT_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
endfunction()

# A driver or interface library: a shared library in the program folder whose
# exports are marked in the code and everything else hidden.
function(krt_add_driver_library name)
  add_library(${name} SHARED ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  # What the libraries link in statically (the shared driver layer, the C++
  # runtime's template instances) stays inside: only the face's exports show.
  target_link_options(${name} PRIVATE -Wl,-Bsymbolic -Wl,--exclude-libs,ALL)
  # In the fuzz build clang's sanitizer runtime lives in the program, which
  # gives the libraries its symbols when they load.
  if(NOT KRT_BUILD_FUZZ)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# Copies the run-time files into the program folder after each build of krt.
function(krt_stage_program_files)
  set(res ${CMAKE_SOURCE_DIR}/app/resources)
  add_custom_command(TARGET krt POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${res}/krt-conf.xml ${KRT_PROGRAM_DIR}/krt-conf.xml
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${res}/images ${KRT_PROGRAM_DIR}/images
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${res}/style ${KRT_PROGRAM_DIR}/style
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KRT_PROGRAM_DIR}/documentation
    VERBATIM)
endfunction()
