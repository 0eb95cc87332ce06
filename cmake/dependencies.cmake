# The libraries of packages.txt. Header-only ones (JSON, GLM, CLI11, Asio) need no entry.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(GTest REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# The morphological analyser that finds Japanese words for line breaking; it has no pkg-config file.
find_path(MECAB_INCLUDE_DIR mecab.h REQUIRED)
find_library(MECAB_LIBRARY mecab REQUIRED)
add_library(MeCab::MeCab UNKNOWN IMPORTED)
set_target_properties(MeCab::MeCab PROPERTIES IMPORTED_LOCATION ${MECAB_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${MECAB_INCLUDE_DIR})

# Debian's own interpreter has Pillow and NumPy; another one may be first on PATH.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
