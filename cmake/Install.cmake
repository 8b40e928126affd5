# The layout is fixed, because the programs find their assets at ../share/emberdelve.
install(TARGETS emberdelve emberdelve-service DESTINATION bin)
install(DIRECTORY assets ${EMBERDELVE_GENERATED_DIR} DESTINATION share/emberdelve
    PATTERN "*.recipe" EXCLUDE PATTERN "*.instruments" EXCLUDE)

install(FILES packaging/emberdelve.desktop DESTINATION share/applications)
install(FILES assets/art/brand/Icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME emberdelve.svg)
install(FILES README.md packaging/Quicksand-Licence.txt DESTINATION share/doc/emberdelve)
