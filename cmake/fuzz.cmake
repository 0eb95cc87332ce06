# -DPERSIO_FUZZ=ON with clang instruments every library for the fuzz targets of tests/.
option(PERSIO_FUZZ "Build the fuzz targets (clang only)" OFF)
if(PERSIO_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link,address)
    add_link_options(-fsanitize=address)
endif()
