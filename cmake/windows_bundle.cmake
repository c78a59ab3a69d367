# What the Windows programs need beside them, in the build tree (so tests run from there under
# Wine) and in the install tree that scripts/windows/package turns into the installer and zip:
# the page fonts, Qt's libraries and plugins, the MinGW runtime, Qt's own translations, licences.
include(${CMAKE_CURRENT_LIST_DIR}/page_fonts.cmake)

foreach(folder IN ITEMS bin tests)
    file(COPY ${QUILLBOX_PAGE_FONT_FILES} DESTINATION ${CMAKE_BINARY_DIR}/${folder}/fonts)
endforeach()

install(TARGETS Quillbox quillbox-cli RUNTIME DESTINATION .)
install(FILES ${QUILLBOX_PAGE_FONT_FILES} DESTINATION fonts)

foreach(module IN ITEMS Core Gui Widgets PrintSupport Concurrent)
    install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION .)
endforeach()
# Plugins in the folders Qt looks for beside the program (qt.conf: Plugins = .). The command-line
# renderer paints on the offscreen platform, so it travels too. Printing on Windows is part of
# Qt6PrintSupport.dll itself: there is no print support plugin.
foreach(plugin_and_folder IN ITEMS
        QWindowsIntegrationPlugin:platforms QOffscreenIntegrationPlugin:platforms
        QWindowsVistaStylePlugin:styles
        QJpegPlugin:imageformats QGifPlugin:imageformats QICOPlugin:imageformats)
    string(REPLACE ":" ";" plugin_and_folder "${plugin_and_folder}")
    list(GET plugin_and_folder 0 plugin)
    list(GET plugin_and_folder 1 folder)
    if(NOT TARGET Qt6::${plugin})
        message(FATAL_ERROR "The Windows Qt has no ${plugin}")
    endif()
    install(FILES $<TARGET_FILE:Qt6::${plugin}> DESTINATION ${folder})
endforeach()

# Qt's libraries are built against the shared MinGW runtime.
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "No ${dll} next to ${CMAKE_CXX_COMPILER}")
    endif()
    install(FILES "${path}" DESTINATION .)
endforeach()

file(GLOB qt_translations /usr/share/qt6/translations/qtbase_*.qm)
install(FILES ${qt_translations} DESTINATION translations)
file(WRITE ${CMAKE_BINARY_DIR}/qt.conf "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
install(FILES ${CMAKE_BINARY_DIR}/qt.conf DESTINATION .)

set(licenses
    fonts-noto-core:/usr/share/doc/fonts-noto-core/copyright
    fonts-noto-cjk:/usr/share/doc/fonts-noto-cjk/copyright
    fonts-dejavu-core:/usr/share/doc/fonts-dejavu-core/copyright
    qt6-base:/usr/share/doc/libqt6core6/copyright
    LGPL-3:/usr/share/common-licenses/LGPL-3
    GPL-3:/usr/share/common-licenses/GPL-3
    libzip:/usr/share/doc/libzip4/copyright
    zlib:/usr/share/doc/zlib1g/copyright
    libdeflate:/usr/share/doc/libdeflate0/copyright
    mingw-w64-runtime:/usr/share/doc/mingw-w64-x86-64-dev/copyright
    gcc-runtime:/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright)
foreach(name_and_file IN LISTS licenses)
    string(REPLACE ":" ";" name_and_file "${name_and_file}")
    list(GET name_and_file 0 name)
    list(GET name_and_file 1 file)
    if(EXISTS "${file}")
        install(FILES "${file}" DESTINATION licenses RENAME "${name}.txt")
    else()
        message(WARNING "Licence file ${file} is missing from this machine")
    endif()
endforeach()
