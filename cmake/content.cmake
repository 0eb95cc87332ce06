# Turns content/ into the packs under assets/ and the generated resource constants. The build script
# keeps track of what changed, so it runs every time.

set(CONTENT_BUILD ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/content/build.py
    --assets ${PROJECT_BINARY_DIR}/assets --generated ${PROJECT_BINARY_DIR}/generated)

# Naming the headers lets Ninja recompile their users in the same run that changes a number.
file(GLOB CONTENT_HEADERS RELATIVE ${PROJECT_SOURCE_DIR}/content/index CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/content/index/*.tsv)
list(TRANSFORM CONTENT_HEADERS REPLACE "tsv$" "h")
list(TRANSFORM CONTENT_HEADERS PREPEND ${PROJECT_BINARY_DIR}/generated/resources/)

add_custom_target(content ALL COMMAND ${CONTENT_BUILD} BYPRODUCTS ${CONTENT_HEADERS}
    COMMENT "Building content" VERBATIM)
