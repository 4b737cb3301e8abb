# The install tree: the header, the library and a CMake package; the single-file header and the
# adapters of other judging systems under share/korvane/; the percent programs, which are no
# commands of their own, under libexec/korvane/percent/.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(FILES ${PROJECT_SOURCE_DIR}/korvane/korvane DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS korvane EXPORT korvaneTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
if(KORVANE_BUILD_PROGRAMS)
  install(TARGETS validator solution checker generator
          RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/korvane/percent)
endif()
if(KORVANE_SINGLE_HEADER)
  install(FILES ${PROJECT_BINARY_DIR}/single/korvane
          DESTINATION ${CMAKE_INSTALL_DATADIR}/korvane/single)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/adapters/ DESTINATION ${CMAKE_INSTALL_DATADIR}/korvane/adapters
        USE_SOURCE_PERMISSIONS)

set(KORVANE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/korvane)
install(EXPORT korvaneTargets NAMESPACE korvane:: DESTINATION ${KORVANE_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/korvaneConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/korvaneConfig.cmake
                              INSTALL_DESTINATION ${KORVANE_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/korvaneConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/korvaneConfig.cmake
              ${PROJECT_BINARY_DIR}/korvaneConfigVersion.cmake
        DESTINATION ${KORVANE_CMAKE_DIR})
