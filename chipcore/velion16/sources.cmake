# The Velion16 chip driver and the paged image it is built on.
target_sources(chipcore_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../paged/genericpaged.cpp
  ${CMAKE_CURRENT_LIST_DIR}/velion16.cpp
  ${CMAKE_CURRENT_LIST_DIR}/velion16layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/velion16image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/velion16mda.cpp
  ${CMAKE_CURRENT_LIST_DIR}/velion16device.cpp
  ${CMAKE_CURRENT_LIST_DIR}/velion16biquads.cpp
  ${CMAKE_CURRENT_LIST_DIR}/velion16datalog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/velion16prompts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/velion16modeller.cpp
)
