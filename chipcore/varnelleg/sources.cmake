# The VarnellEG chip driver with its image and MDA layout, response model and fit.
target_sources(chipcore_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/varnelleg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/varnellegmda.cpp
  ${CMAKE_CURRENT_LIST_DIR}/varnelleglayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/varnellegmodeller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/varnellegshape.cpp
  ${CMAKE_CURRENT_LIST_DIR}/varnellegfit.cpp
)
