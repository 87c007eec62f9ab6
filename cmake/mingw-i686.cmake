# Cross build for 32-bit Windows with mingw-w64; tests run through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
# The -posix flavour: with the default -win32 one, GoogleTest and std::thread do not compile.
set(CMAKE_C_COMPILER   i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER  i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Static runtime: the exe imports only system DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# add_test runs the test programs through Wine (see scripts/wine-test-run.sh).
get_filename_component(TARVELLAN_WINE_RUNNER ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-test-run.sh ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVELLAN_WINE_RUNNER})
