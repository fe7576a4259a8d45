# Links every library of the program folder FROM into the folder TO, so that a
# test program built into TO finds the delivered driver libraries beside itself
# as the krt program does.
file(GLOB libraries "${FROM}/lib*.so")
foreach(library ${libraries})
  get_filename_component(name ${library} NAME)
  file(CREATE_LINK ${library} "${TO}/${name}" SYMBOLIC)
endforeach()
