if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Taleon needs clang 19 or later: g++ 12 miscompiles aggregate temporaries inside co_await.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
# An edit inside one layer must not relink every layer above it.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# The flags that the precompiled headers and every source must agree on.
set(TALEON_FLAGS -fPIC -DQT_NO_KEYWORDS)
if(TALEON_TESTS)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=undefined)
    list(APPEND TALEON_FLAGS -O0 -gline-tables-only -fno-omit-frame-pointer ${sanitizers})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-${CMAKE_SYSTEM_PROCESSOR}.so
                    OUTPUT_VARIABLE asan_library OUTPUT_STRIP_TRAILING_WHITESPACE)
    cmake_path(GET asan_library PARENT_PATH asan_folder)
    add_link_options(${sanitizers} -shared-libsan -Wl,-rpath,${asan_folder})
    add_compile_options(-Werror)
else()
    # Inline functions stay out of the libraries' symbol tables, and code and data that nothing reaches, or that
    # matches another function byte for byte, are left out: the read-only parts of a library are resident whole.
    list(APPEND TALEON_FLAGS -O2 -DNDEBUG -DQT_NO_DEBUG -fno-semantic-interposition -fvisibility-inlines-hidden
         -ffunction-sections -fdata-sections)
    add_link_options(-Wl,--gc-sections -Wl,--icf=safe)
endif()

# libstdc++ 12 uses a function that it has deprecated itself in std::stable_sort.
add_compile_options(${TALEON_FLAGS} -Wall -Wextra -Wno-missing-field-initializers -Wno-deprecated-declarations
                    -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
# Controllers register themselves, so a layer is needed even where no symbol of it is named.
add_link_options(-fuse-ld=mold -Wl,--no-as-needed)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

if(DEFINED ENV{XDG_CACHE_HOME})
    set(TALEON_CACHE_DIR $ENV{XDG_CACHE_HOME}/taleon)
else()
    set(TALEON_CACHE_DIR $ENV{HOME}/.cache/taleon)
endif()
