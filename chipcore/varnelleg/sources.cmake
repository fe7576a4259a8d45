# The VarnellEG response model and its fit.
target_sources(Chipcore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/varnellegmodeller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/varnellegshape.cpp
  ${CMAKE_CURRENT_LIST_DIR}/varnellegfit.cpp
)
