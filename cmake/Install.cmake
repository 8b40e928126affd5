# The layout is fixed, because the programs find their assets at ../share/games/emberdelve. That is apart from the
# saves in ~/.local/share/emberdelve, so an install under ~/.local can be wiped without the saves, and the other way round.
install(TARGETS emberdelve emberdelve-service DESTINATION bin)
install(DIRECTORY assets ${EMBERDELVE_GENERATED_DIR} DESTINATION share/games/emberdelve
    PATTERN "*.recipe" EXCLUDE PATTERN "*.instruments" EXCLUDE)

install(FILES packaging/emberdelve.desktop DESTINATION share/applications)
install(FILES assets/art/brand/Icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME emberdelve.svg)
install(FILES README.md packaging/Quicksand-Licence.txt DESTINATION share/doc/emberdelve)
