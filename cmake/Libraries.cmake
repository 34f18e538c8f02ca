# Third-party libraries. scripts/check-includes says which module may use which.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(runtime REQUIRED IMPORTED_TARGET
    sdl2 glesv2 bullet openal freetype2 harfbuzz icu-uc icu-i18n sqlcipher libcurl libmosquitto cpp-httplib
    libcrypto zlib libzip fmt stb libavformat libavcodec libswscale libavutil)
add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::runtime Recast Detour DetourCrowd Threads::Threads)

pkg_check_modules(compiler REQUIRED IMPORTED_TARGET yaml-cpp librsvg-2.0)
add_library(pack_libraries INTERFACE)
target_link_libraries(pack_libraries INTERFACE PkgConfig::compiler tinygltf)

# The bench starts the game in a window and clicks in it as the display's own pointer would.
pkg_check_modules(pointer REQUIRED IMPORTED_TARGET x11 xtst)
add_library(bench_libraries INTERFACE)
target_link_libraries(bench_libraries INTERFACE PkgConfig::pointer)
