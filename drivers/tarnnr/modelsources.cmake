# Sources of the TarnNR frequency-response model and autofit, added with
# target_sources(krt_tarnnr_internal PRIVATE ...) lines by their owner.
target_sources(krt_tarnnr_internal PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tarnnrmodel.cpp
)
