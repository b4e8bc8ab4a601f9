set(CMAKE_C_COMPILER ${RECITEM_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RECITEM_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${RECITEM_TRIPLET}-windres)
# Resource scripts are UTF-8.
set(CMAKE_RC_FLAGS_INIT "-c 65001")
set(CMAKE_AR ${RECITEM_TRIPLET}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${RECITEM_TRIPLET}-ranlib CACHE FILEPATH "")
set(CMAKE_FIND_ROOT_PATH /usr/${RECITEM_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# No MinGW runtime DLLs beside the program.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Tests run through Wine; the wrapper owns the private prefix and the display.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run.sh)
