# The base of every chip driver: detection, device operations, maps, MDA and the
# modeller base, with the two families whose chip drivers were never finished.
target_sources(chipcore_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chipcore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chipcoredetection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chipcoredevice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chipcoremaps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chipcoreexports.cpp
  ${CMAKE_CURRENT_LIST_DIR}/detectionlayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/driverlogger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/errortexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/familytables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/librarysettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mda.cpp
  ${CMAKE_CURRENT_LIST_DIR}/protectedmda.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modeller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tarn/tarn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/velion6/velion6.cpp
)
