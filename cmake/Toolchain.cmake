option(EMBERDELVE_WARNINGS_AS_ERRORS "Fail the build on any warning" OFF)
option(EMBERDELVE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(EMBERDELVE_FUZZ "Also build the fuzz targets for libFuzzer, which needs clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Paths are hashed relative to the checkout, so that several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Fused multiply-adds would make the same seed play differently on different processors.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlaps that cannot happen inside std::string's operator+, and reads of an empty std::optional.
    add_compile_options(-Wno-restrict $<$<CONFIG:Release>:-Wno-maybe-uninitialized>)
endif()
if(EMBERDELVE_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

add_library(sanitizers INTERFACE)
if(EMBERDELVE_SANITIZE OR EMBERDELVE_FUZZ)
    set(flags -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    if(EMBERDELVE_FUZZ)
        # Coverage for the fuzzer's guidance; its main is linked into the fuzz targets alone.
        list(APPEND flags -fsanitize=fuzzer-no-link)
    endif()
    target_compile_options(sanitizers INTERFACE ${flags})
    target_link_options(sanitizers INTERFACE ${flags})
    target_sources(sanitizers INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp>)
endif()

# Gives a target every source under the folders that follow, apart from programs' main files.
function(emberdelve_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC fmt::fmt sanitizers)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
        <ranges> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>)
endfunction()

# Everything in bin/ that is not a test.
add_custom_target(programs)

function(emberdelve_program target)
    add_executable(${target} ${ARGN})
    add_dependencies(${target} generated-assets)
    add_dependencies(programs ${target})
endfunction()
