# The packed-image drivers: the packed memory image and the Halcyra and Cadmo
# chip drivers with the Halcyra modeller.
target_sources(chipcore_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/genericpacked.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../halcyra/halcyra.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../halcyra/halcyramodeller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../halcyra/halcyraautofit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../cadmo/cadmo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../cadmo/cadmodevice.cpp
)
