# Programs that the build runs (the asset generator) must run on the build
# machine, so a cross build (the web page) takes them from a native build of
# this same tree, made in <build>/host. A CMakeLists declares such a program,
# when CMAKE_CROSSCOMPILING is set, with
#     lumora_host_tool(NAME)
# in place of add_executable(NAME ...): NAME then stands for the native program
# in add_custom_command (COMMAND NAME, DEPENDS NAME), and it is built, or
# brought up to date, before anything that runs it.
include(ExternalProject)
set(LUMORA_HOST_DIR ${CMAKE_BINARY_DIR}/host)
set(LUMORA_HOST_BIN ${LUMORA_HOST_DIR}/bin)

function(lumora_host_tool name)
  add_executable(${name} IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${LUMORA_HOST_BIN}/${name}${CMAKE_HOST_EXECUTABLE_SUFFIX})
  add_dependencies(${name} lumora_host_tools)
  set_property(GLOBAL APPEND PROPERTY LUMORA_HOST_TOOLS ${name})
endfunction()

# Runs once every CMakeLists has been read, when the list of tools is known.
function(lumora_host_tools_build)
  get_property(tools GLOBAL PROPERTY LUMORA_HOST_TOOLS)
  if(NOT tools)
    return()
  endif()
  set(exes)
  foreach(t ${tools})
    list(APPEND exes ${LUMORA_HOST_BIN}/${t}${CMAKE_HOST_EXECUTABLE_SUFFIX})
  endforeach()
  ExternalProject_Add(lumora_host_tools
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${LUMORA_HOST_DIR}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DLUMORA_TESTS=OFF -DLUMORA_BENCH=OFF -DLUMORA_SDL=OFF
               -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${LUMORA_HOST_BIN}
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${LUMORA_HOST_DIR} --target ${tools}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON  # the native build decides itself whether a tool is out of date
    BUILD_BYPRODUCTS ${exes})
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL lumora_host_tools_build)
