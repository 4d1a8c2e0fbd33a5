# The product: the frame with all that it uses, of which only the functions in orvane_xlsx.def can be seen.
add_library(orvane_xlsx SHARED $<TARGET_OBJECTS:layer_frame>)
add_library(Orvane::xlsx ALIAS orvane_xlsx)
set_target_properties(orvane_xlsx PROPERTIES EXPORT_NAME xlsx)
target_link_libraries(orvane_xlsx PRIVATE layer_frame)
target_include_directories(orvane_xlsx INTERFACE
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
)

set(exports_file ${CMAKE_CURRENT_LIST_DIR}/orvane_xlsx.def)
if(WIN32)
    target_sources(orvane_xlsx PRIVATE ${exports_file})
    set_target_properties(orvane_xlsx PROPERTIES PREFIX "")
    target_link_libraries(orvane_xlsx INTERFACE oleaut32)
else()
    # Hidden visibility alone would still export the standard library's templates.
    file(STRINGS ${exports_file} exports REGEX @)
    list(TRANSFORM exports REPLACE " @.*" "")
    set(version_script ${PROJECT_BINARY_DIR}/orvane_xlsx.map)
    file(CONFIGURE OUTPUT ${version_script} CONTENT "{ global: ${exports}; local: *; };\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${exports_file})

    target_link_options(orvane_xlsx PRIVATE LINKER:--version-script=${version_script})
    set_target_properties(orvane_xlsx PROPERTIES LINK_DEPENDS ${version_script} INSTALL_RPATH $ORIGIN BUILD_RPATH_USE_ORIGIN ON)
    target_link_libraries(orvane_xlsx PUBLIC orvane_platform)

    set_target_properties(orvane_platform PROPERTIES EXPORT_NAME platform)
    install(TARGETS orvane_platform EXPORT OrvaneXlsx)
endif()

include(CMakePackageConfigHelpers)
set(package_directory ${CMAKE_INSTALL_LIBDIR}/cmake/OrvaneXlsx)
write_basic_package_version_file(OrvaneXlsxConfigVersion.cmake COMPATIBILITY SameMajorVersion)

install(TARGETS orvane_xlsx EXPORT OrvaneXlsx)
install(DIRECTORY include/orvane TYPE INCLUDE)
install(EXPORT OrvaneXlsx NAMESPACE Orvane:: FILE OrvaneXlsxConfig.cmake DESTINATION ${package_directory})
install(FILES ${PROJECT_BINARY_DIR}/OrvaneXlsxConfigVersion.cmake DESTINATION ${package_directory})
