add_library(tarnnr_pontix SHARED ${CMAKE_SOURCE_DIR}/tests/chipcore/fixtures/pontixstandin.cpp)
target_link_libraries(tarnnr_pontix PRIVATE krt_simulator)
set_target_properties(tarnnr_pontix PROPERTIES OUTPUT_NAME Pontix AUTOMOC OFF
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/tarnnr-proxel)

krt_add_gtest(test_tarnnr_image
  SOURCES tarnnrimage_test.cpp ranges_test.cpp
  LIBS krt_tarnnr_internal)
set_target_properties(test_tarnnr_image PROPERTIES AUTOMOC OFF)

krt_add_gtest(test_tarnnr_driver
  SOURCES tarnnrlibrary.cpp exports_test.cpp transports_test.cpp
  LIBS krt_tarnnrsim krt_simulator krt_hiprobox MCARD32 kelpie krt_noahlink_fake krt_platform)
add_dependencies(test_tarnnr_driver TarnNR tarnnr_pontix)
target_compile_definitions(test_tarnnr_driver PRIVATE
  PROXEL_FIXTURE_DIR="${CMAKE_BINARY_DIR}/tests/tarnnr-proxel"
  TARNNR_LIBRARY="${KRT_PROGRAM_DIR}/libTarnNR.so")
set_target_properties(test_tarnnr_driver PROPERTIES AUTOMOC OFF)
