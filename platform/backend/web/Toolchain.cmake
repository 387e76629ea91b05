# The web preset's toolchain: Debian's emscripten, found from em++ on the PATH.
find_program(LUMORA_EMXX em++)
if(NOT LUMORA_EMXX)
  message(FATAL_ERROR "em++ not found: install emscripten (scripts/install-web-deps.sh)")
endif()
# em++ is a link into the emscripten folder (Debian) or sits in it (other installs).
file(REAL_PATH "${LUMORA_EMXX}" emxx_real)
get_filename_component(emscripten_root "${emxx_real}" DIRECTORY)

# Files the build reads on the build machine (the stb headers, the font that
# goes into the asset pack) are found there as well as in emscripten's sysroot.
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)

include("${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
list(APPEND CMAKE_SYSTEM_PREFIX_PATH /usr)

# Emscripten's JavaScript optimizer needs the acorn module, which Debian keeps
# outside node's default search path: every link runs with it on NODE_PATH.
find_path(LUMORA_NODE_MODULES acorn/package.json PATHS /usr/share/nodejs /usr/lib/nodejs NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(LUMORA_NODE_MODULES)
  set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${LUMORA_NODE_MODULES})
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${LUMORA_NODE_MODULES})
endif()
