# bm_options: warnings and sanitizers shared by every target of the project.
add_library(bm_options INTERFACE)
target_compile_options(bm_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
target_include_directories(bm_options INTERFACE ${CMAKE_SOURCE_DIR})
if(BM_WERROR)
  target_compile_options(bm_options INTERFACE -Werror)
endif()
if(BM_SANITIZE)
  target_compile_options(bm_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(bm_options INTERFACE -fsanitize=address,undefined)
endif()

# bm_layer(target folder): a static library from every source under a layer folder.
# New files join their layer without touching CMake (CONFIGURE_DEPENDS re-globs on build).
function(bm_layer target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
  else()
    add_library(${target} STATIC ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  target_link_libraries(${target} PUBLIC bm_options)
endfunction()
