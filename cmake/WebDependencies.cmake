# The libraries of the browser build. SDL2, Bullet and FreeType come compiled for wasm in RACER_WEB_DEPS
# (scripts/web builds them there once); the header-only ones are the system's own headers, seen
# through a folder of links so that no other host header is on the include path.
if(NOT RACER_WEB_DEPS)
  message(FATAL_ERROR "RACER_WEB_DEPS names the prefix of the wasm libraries (scripts/web sets it)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${RACER_WEB_DEPS})

set(host_headers ${PROJECT_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(dir glm nlohmann stb)
  file(CREATE_LINK /usr/include/${dir} ${host_headers}/${dir} SYMBOLIC)
endforeach()

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${host_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${host_headers})

find_package(SDL2 REQUIRED CONFIG PATHS ${RACER_WEB_DEPS} NO_DEFAULT_PATH)

set(BULLET_INCLUDE_DIRS ${RACER_WEB_DEPS}/include/bullet)
set(BULLET_LIBRARIES)
foreach(lib BulletDynamics BulletCollision LinearMath)
  list(APPEND BULLET_LIBRARIES ${RACER_WEB_DEPS}/lib/lib${lib}.a)
endforeach()

add_library(Freetype::Freetype STATIC IMPORTED)
set_target_properties(Freetype::Freetype PROPERTIES IMPORTED_LOCATION ${RACER_WEB_DEPS}/lib/libfreetype.a
                                                    INTERFACE_INCLUDE_DIRECTORIES ${RACER_WEB_DEPS}/include/freetype2)
