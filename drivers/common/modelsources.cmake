# Sources of the shared frequency-response model and autofit, added with
# target_sources(krt_driver_common PRIVATE ...) lines by their owner.
target_sources(krt_driver_common PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/responsetables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/responsemodel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/autofitengine.cpp
)
