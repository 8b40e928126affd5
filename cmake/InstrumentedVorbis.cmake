# With the fuzz preset, libogg and libvorbis are built from Debian's sources of the installed versions, instrumented as
# our own code is, so that the fuzzer is guided inside them and the sanitizers see what they do wrong. They stand in
# for the system's libraries under the same target, PkgConfig::VORBIS, so every program of this build links them.
enable_language(C)
set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})

set(sources ${PROJECT_BINARY_DIR}/sources)
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/fuzz/fetch-sources ${sources} COMMAND_ERROR_IS_FATAL ANY)
set(ogg ${sources}/libogg)
set(vorbis ${sources}/libvorbis)

# What libogg's configure would write of the integer types.
set(INCLUDE_INTTYPES_H 1)
set(INCLUDE_STDINT_H 1)
set(INCLUDE_SYS_TYPES_H 1)
foreach(bits 16 32 64)
    set(SIZE${bits} int${bits}_t)
    set(USIZE${bits} uint${bits}_t)
endforeach()
configure_file(${ogg}/include/ogg/config_types.h.in ${sources}/include/ogg/config_types.h @ONLY)

add_library(ogg STATIC ${ogg}/src/bitwise.c ${ogg}/src/framing.c)
target_include_directories(ogg SYSTEM PUBLIC ${ogg}/include ${sources}/include)

set(parts mdct smallft block envelope window lsp lpc analysis synthesis psy info floor1 floor0 res0 mapping0 registry
    codebook sharedbook lookup bitrate)
list(TRANSFORM parts PREPEND ${vorbis}/lib/)
list(TRANSFORM parts APPEND .c)
add_library(vorbis STATIC ${parts})
add_library(vorbisfile STATIC ${vorbis}/lib/vorbisfile.c)
add_library(vorbisenc STATIC ${vorbis}/lib/vorbisenc.c)
target_include_directories(vorbis SYSTEM PUBLIC ${vorbis}/include)
target_include_directories(vorbisenc PRIVATE ${vorbis}/lib)
target_link_libraries(vorbis PUBLIC ogg)
target_link_libraries(vorbisfile PUBLIC vorbis)
target_link_libraries(vorbisenc PUBLIC vorbis)

# The sanitizers' flags, and the same maths and definitions as Debian's build of them. Programs that link them link the
# sanitizers' runtimes, but are compiled as they were. Their warnings are not ours to mend, and neither are two things
# that C leaves undefined and C++20 defines as every compiler does them: they shift negative numbers left, and add 0 to
# a null pointer.
foreach(library ogg vorbis vorbisfile vorbisenc)
    target_compile_options(${library} PRIVATE $<TARGET_PROPERTY:sanitizers,INTERFACE_COMPILE_OPTIONS>
        -fno-sanitize=shift-base,pointer-overflow -w -ffast-math -fsigned-char)
    target_compile_definitions(${library} PRIVATE _REENTRANT HAVE_ALLOCA_H USE_MEMORY_H)
    target_link_libraries(${library} INTERFACE $<LINK_ONLY:sanitizers>)
endforeach()

# Only the synthesiser encodes, from our own recipes, and the fuzzer never reaches the encoder. Its model of hearing
# reads one past a row of a table, at a weight of zero, so that file is built without the check of bounds.
set_source_files_properties(${vorbis}/lib/psy.c PROPERTIES COMPILE_OPTIONS -fno-sanitize=bounds)

# Most of the time of decoding goes to the inverse transform and the overlap of blocks, whose comparisons only count
# through arrays. Traced for the fuzzer, they took two thirds of each run and taught it nothing, so their edges alone
# are covered.
set_property(SOURCE ${vorbis}/lib/mdct.c ${vorbis}/lib/block.c APPEND PROPERTY COMPILE_OPTIONS
    -fno-sanitize-coverage=trace-cmp)

add_library(instrumented-vorbis INTERFACE)
target_link_libraries(instrumented-vorbis INTERFACE vorbisenc vorbisfile vorbis ogg)
add_library(PkgConfig::VORBIS ALIAS instrumented-vorbis)
