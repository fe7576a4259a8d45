# The Cadmo response model and its two fits, with the band keys that the family
# models share.
target_sources(chipcore_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../bandkeys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cadmokeys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cadmomodeller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cadmofitsteps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cadmofit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cadmotargetfit.cpp
)
