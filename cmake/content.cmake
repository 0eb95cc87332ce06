# Turns content/ into the packs under assets/ and the generated resource constants. The build script
# keeps track of what changed, so it runs every time.

set(CONTENT_BUILD ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/content/build.py
    --assets ${PROJECT_BINARY_DIR}/assets --generated ${PROJECT_BINARY_DIR}/generated)

if(EXISTS ${PROJECT_SOURCE_DIR}/tools/content/build.py)
    add_custom_target(content ALL COMMAND ${CONTENT_BUILD} COMMENT "Building content" VERBATIM)
else()
    add_custom_target(content)
endif()
