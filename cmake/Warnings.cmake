# bm_options: warnings and sanitizers shared by every target of the project.
add_library(bm_options INTERFACE)
target_compile_options(bm_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
if(BM_WERROR)
  target_compile_options(bm_options INTERFACE -Werror)
endif()
if(BM_SANITIZE)
  target_compile_options(bm_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(bm_options INTERFACE -fsanitize=address,undefined)
endif()
# The fuzz build: every library carries libFuzzer's coverage hooks; only the fuzz programs
# link libFuzzer's main (tests/fuzz/CMakeLists.txt).
if(BM_FUZZ)
  target_compile_options(bm_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(bm_options INTERFACE -fsanitize=address,undefined)
endif()

# bm_include_root(target folder visibility): lets the target include "folder/..." and nothing
# else of the repository. Headers are included by their path from the repository root, but no
# target sees the root itself: each folder gets an include root of its own (a directory in the
# build tree holding one link, named after the folder, to it), and a layer reaches the lower
# layers' roots only through linking them. An include of a higher layer then does not compile.
function(bm_include_root target folder visibility)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC COPY_ON_ERROR)
  endif()
  target_include_directories(${target} ${visibility} ${root})
endfunction()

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
  bm_include_root(${target} ${folder} PUBLIC)
endfunction()
