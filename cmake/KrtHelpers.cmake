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

# krt_add_xvfb_run(<qtest name>)
# Runs a Qt Test program once more on a virtual X server with the xcb platform,
# so Qt's real X11 path is taken too; only where Xvfb is installed.
function(krt_add_xvfb_run name)
  find_program(KRT_XVFB Xvfb)
  find_program(KRT_XVFB_RUN xvfb-run)
  if(NOT KRT_XVFB OR NOT KRT_XVFB_RUN)
    return()
  endif()
  set(workdir ${CMAKE_BINARY_DIR}/tests/work/${name}-xvfb)
  file(MAKE_DIRECTORY ${workdir})
  add_test(NAME ${name}_xvfb
    COMMAND ${KRT_XVFB_RUN} -a -s "-screen 0 1600x1000x24" $<TARGET_FILE:${name}>
    WORKING_DIRECTORY ${workdir})
  # xvfb-run -a picks a free display without a lock: one server at a time.
  set_tests_properties(${name}_xvfb PROPERTIES RESOURCE_LOCK xvfb
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;KRT_PROGRAM_DIR=${KRT_PROGRAM_DIR};KRT_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
endfunction()

# krt_add_window_manager_run(<qtest name> <test functions>...)
# Runs the given functions of a Qt Test program once more on a virtual X
# server of 1024 x 768, the smallest screen the program serves, under a window
# manager that frames the windows as a desktop does; only where Xvfb and the
# window manager are installed.
function(krt_add_window_manager_run name)
  find_program(KRT_XVFB_RUN xvfb-run)
  find_program(KRT_OPENBOX openbox)
  if(NOT KRT_XVFB_RUN OR NOT KRT_OPENBOX)
    return()
  endif()
  set(workdir ${CMAKE_BINARY_DIR}/tests/work/${name}-framed)
  file(MAKE_DIRECTORY ${workdir})
  add_test(NAME ${name}_framed
    COMMAND ${KRT_XVFB_RUN} -a -s "-screen 0 1024x768x24"
            ${CMAKE_SOURCE_DIR}/tests/ui/underwindowmanager.sh $<TARGET_FILE:${name}> ${ARGN}
    WORKING_DIRECTORY ${workdir})
  set_tests_properties(${name}_framed PROPERTIES RESOURCE_LOCK xvfb
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;KRT_PROGRAM_DIR=${KRT_PROGRAM_DIR};KRT_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
endfunction()

# krt_beside_delivered_libraries(<target> <folder>)
# The slots bind their driver libraries as the program starts, from the folder
# of the running program: the target is built into the folder, beside links to
# every library of the program folder.
function(krt_beside_delivered_libraries target folder)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DFROM=${KRT_PROGRAM_DIR} -DTO=${folder}
            -P ${CMAKE_SOURCE_DIR}/tests/ui/linklibraries.cmake)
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
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${res}/RevisionHistory.html ${res}/fitting-advice_en.xml
            ${res}/fitting-advice_de.xml ${res}/fitting-advice_fr.xml ${KRT_PROGRAM_DIR}
    # The sounds only: the sound player lists every file of its folder.
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${res}/audio ${KRT_PROGRAM_DIR}/audio
    COMMAND ${CMAKE_COMMAND} -E rm -f ${KRT_PROGRAM_DIR}/audio/README
    VERBATIM)
endfunction()

# krt_generated_code_warns_only(<source folder>)
# The moc output of every target of the folder and the folders below it is
# compiled without turning its warnings into errors: it is not ours to mend.
function(krt_generated_code_warns_only dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(binary_dir ${target} BINARY_DIR)
    if(automoc)
      set_property(SOURCE ${binary_dir}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS -Wno-error)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    krt_generated_code_warns_only(${subdir})
  endforeach()
endfunction()
