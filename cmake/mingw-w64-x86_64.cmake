# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (posix thread model, which
# std::thread and Qt need). Libraries are looked up only in the MinGW sysroot and in
# QUILLBOX_WINDOWS_PREFIX (where scripts/build-windows installs Qt and the other libraries),
# never in the Linux system; programs (moc, rcc, lrelease...) come from the host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_quillbox_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_quillbox_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_quillbox_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_quillbox_triple}-windres)
set(CMAKE_AR ${_quillbox_triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_quillbox_triple}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT QUILLBOX_WINDOWS_PREFIX AND DEFINED ENV{QUILLBOX_WINDOWS_PREFIX})
    set(QUILLBOX_WINDOWS_PREFIX "$ENV{QUILLBOX_WINDOWS_PREFIX}")
endif()
# try_compile projects see the toolchain file again but not the cache: pass the prefix on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUILLBOX_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${_quillbox_triple})
if(QUILLBOX_WINDOWS_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH "${QUILLBOX_WINDOWS_PREFIX}")
    list(APPEND CMAKE_PREFIX_PATH "${QUILLBOX_WINDOWS_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must report the Windows libraries, not the host's.
if(QUILLBOX_WINDOWS_PREFIX)
    set(ENV{PKG_CONFIG_LIBDIR} "${QUILLBOX_WINDOWS_PREFIX}/lib/pkgconfig")
    set(ENV{PKG_CONFIG_PATH} "")
    set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()
