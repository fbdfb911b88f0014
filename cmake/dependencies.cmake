find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image x11 egl glesv2 bullet openal freetype2 fontconfig sqlite3 libcurl pugixml)

find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# Only the engine links this, so only the engine sees third-party headers.
add_library(engine_dependencies INTERFACE)
target_include_directories(engine_dependencies SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(engine_dependencies INTERFACE
  PkgConfig::SYSTEM_LIBRARIES Threads::Threads nlohmann_json::nlohmann_json
  Recast Detour
  flite flite_usenglish flite_cmulex flite_cmu_us_rms flite_cmu_us_awb)
