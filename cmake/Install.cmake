# What `cmake --install` lays out: the program, its resources, and what a desktop needs to offer it in its menus.
# The program finds the resources from its own directory, so the tree can be moved as a whole.

install(TARGETS zephra-ninja RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The ledger only tells the baker what is already baked.
install(DIRECTORY "${ZEPHRA_RESOURCES}/" DESTINATION "${ZEPHRA_INSTALLED_DATA}/resources" PATTERN .pictures EXCLUDE)
install(FILES "${PROJECT_SOURCE_DIR}/cmake/desktop/zephra-ninja.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${ZEPHRA_RESOURCES}/images/icon.png" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps"
        RENAME zephra-ninja.png)
