# Each layer is a target that shows others only its own public headers.
# They are included by folder ("colour/hsv.h"), but no include path holds
# the source tree: every target gets a folder of its own in the build tree,
# with links to the headers it publishes, so that an include from a layer a
# target does not link is a compile error, not a review comment.
#
#   hsv_public_headers(target header...)   # headers relative to this folder
function(hsv_public_headers target)
    get_filename_component(layer "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    set(root "${PROJECT_BINARY_DIR}/include/${target}")
    file(REMOVE_RECURSE "${root}")
    file(MAKE_DIRECTORY "${root}/${layer}")
    foreach(header IN LISTS ARGN)
        file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${header}" "${root}/${layer}/${header}" SYMBOLIC)
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE "${root}")
    else()
        target_include_directories(${target} PUBLIC "${root}")
    endif()
endfunction()
