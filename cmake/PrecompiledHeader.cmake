# CMake's own precompiled headers never hit ccache from a second checkout. These hold third-party includes only and are
# built once for all checkouts, in a cache folder named by everything that they depend on.
#
#   taleon_use_pch(<target> common|quick|test)

function(_taleon_build_pch name result)
    file(READ ${CMAKE_SOURCE_DIR}/cmake/pch/common.h text)
    if(NOT name STREQUAL "common")
        file(READ ${CMAKE_SOURCE_DIR}/cmake/pch/${name}.h extra)
        string(APPEND text "${extra}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/pch/${name}.h)

    set(flags -std=c++20 ${TALEON_FLAGS})
    foreach(folder IN LISTS Qt6Quick_INCLUDE_DIRS)
        list(APPEND flags -isystem ${folder})
    endforeach()

    string(SHA1 hash "${text} ${flags} ${TALEON_PACKAGE_VERSIONS}")
    set(folder ${TALEON_CACHE_DIR}/pch/${hash})
    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${folder}/${name}.h.pch)
        message(STATUS "Precompiling ${name}.h")
        file(WRITE ${folder}/${name}.h "${text}")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -Xclang -fno-pch-timestamp -fpch-instantiate-templates
                                -x c++-header ${folder}/${name}.h -o ${folder}/${name}.h.pch
                        WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(${result} ${folder}/${name}.h.pch PARENT_SCOPE)
endfunction()

function(taleon_use_pch target name)
    _taleon_build_pch(${name} pch)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${pch}")
endfunction()

execute_process(COMMAND dpkg-query -W clang-19 libc6-dev libstdc++-12-dev linux-libc-dev qt6-base-dev qt6-declarative-dev
                        nlohmann-json3-dev libgtest-dev
                OUTPUT_VARIABLE TALEON_PACKAGE_VERSIONS ERROR_QUIET)
string(APPEND TALEON_PACKAGE_VERSIONS "${CMAKE_CXX_COMPILER_VERSION} ${Qt6_VERSION}")
