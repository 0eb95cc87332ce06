# The server protocol's message classes, generated from online/net/proto/*.proto into
# generated/protocol/, with the field table that the serializer's rules read. The game's online layer and
# the local services both link it.

find_package(Protobuf REQUIRED)
file(GLOB protocol_protos CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/online/net/proto/*.proto)
set(protocol_out ${PROJECT_BINARY_DIR}/generated/protocol)
file(MAKE_DIRECTORY ${protocol_out})
set(protocol_sources)
foreach(proto IN LISTS protocol_protos)
    get_filename_component(stem ${proto} NAME_WE)
    add_custom_command(OUTPUT ${protocol_out}/${stem}.pb.cc ${protocol_out}/${stem}.pb.h
        COMMAND protobuf::protoc -I ${PROJECT_SOURCE_DIR}/online/net/proto --cpp_out=${protocol_out} ${proto}
        DEPENDS ${proto} protobuf::protoc VERBATIM)
    list(APPEND protocol_sources ${protocol_out}/${stem}.pb.cc)
endforeach()
add_custom_command(OUTPUT ${protocol_out}/schema.inc
    COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/online/net/proto/wire_schema.py ${protocol_out}/schema.inc
        ${protocol_protos}
    DEPENDS ${protocol_protos} ${PROJECT_SOURCE_DIR}/online/net/proto/wire_schema.py VERBATIM)
add_custom_target(protocol_schema DEPENDS ${protocol_out}/schema.inc)

add_library(protocol STATIC ${protocol_sources})
target_link_libraries(protocol PUBLIC protobuf::libprotobuf-lite)
# Generated code is not held to the project's warnings.
target_compile_options(protocol PRIVATE -w)
add_dependencies(protocol protocol_schema)
