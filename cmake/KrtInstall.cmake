# cmake --install: the program folder as the build lays it out (krt, its
# libraries, the configuration, style, images, documentation, audio), less the
# logs the tests leave in it, under lib/krt of the prefix; a launcher in bin, a
# desktop entry and the udev rules of the USB programmers.
set(KRT_INSTALL_FOLDER lib/krt)

install(DIRECTORY ${KRT_PROGRAM_DIR}/ DESTINATION ${KRT_INSTALL_FOLDER} USE_SOURCE_PERMISSIONS
  PATTERN "*.log" EXCLUDE)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/app/install/krt-launcher.sh DESTINATION bin RENAME krt)
install(FILES ${CMAKE_SOURCE_DIR}/app/udev/60-krt.rules DESTINATION lib/udev/rules.d)

# The entry names the launcher and the icon by the prefix given to the install.
install(CODE [[
  set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/krt.desktop")
  message(STATUS "Installing: ${entry}")
  file(WRITE "${entry}"
    "[Desktop Entry]\n"
    "Type=Application\n"
    "Name=Krt Fitting Suite\n"
    "Comment=Fit and fine-tune hearing instruments\n"
    "Exec=${CMAKE_INSTALL_PREFIX}/bin/krt\n"
    "Icon=${CMAKE_INSTALL_PREFIX}/lib/krt/style/images/ManufacturerLogo.png\n"
    "Terminal=false\n"
    "Categories=MedicalSoftware;Science;\n")
]])
