# The web build's libraries are static only (scripts/build-web-deps), and their CMake files name
# them NAME::NAME-static; the game's folders use the plain names, made here once for all of them.
# HarfBuzz names Threads::Threads, which the browser build has as an empty link.
find_package(Threads REQUIRED)
foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${lib} REQUIRED CONFIG)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()
