# Compiles files into a target, below ":/taleon/". Plain rcc: qmlcachegen takes seconds a file to save a millisecond.
# Every file carries one fixed date, so that the output depends on the files' bytes alone; the QML engine's disk cache
# needs a date, and finds its folder by the key that each set of templates carries ("templatekeys/<name>.key").

# taleon_embed_files(<target> <name> <alias>=<file>...)
function(taleon_embed_files target name)
    set(entries "")
    set(files "")
    set(templates "")
    foreach(pair IN LISTS ARGN)
        string(REGEX MATCH "^([^=]+)=(.+)$" matched "${pair}")
        string(APPEND entries "<file alias=\"${CMAKE_MATCH_1}\">${CMAKE_MATCH_2}</file>\n")
        list(APPEND files ${CMAKE_MATCH_2})
        if(CMAKE_MATCH_1 MATCHES "(\\.qml|\\.m?js|(^|/)qmldir)$")
            string(APPEND templates "${pair}\n")
        endif()
    endforeach()
    if(NOT files)
        return()
    endif()

    set(base ${CMAKE_CURRENT_BINARY_DIR}/embedded/${name})
    set(key_commands "")
    if(templates)
        file(CONFIGURE OUTPUT ${base}.templates CONTENT "${templates}")
        string(APPEND entries "<file alias=\"templatekeys/${name}.key\">${base}.key</file>\n")
        set(key_commands COMMAND ${CMAKE_COMMAND} -DLIST=${base}.templates -DOUTPUT=${base}.key
                                 -P ${CMAKE_SOURCE_DIR}/cmake/TemplateKey.cmake)
    endif()
    file(CONFIGURE OUTPUT ${base}.qrc CONTENT "<RCC><qresource prefix=\"/taleon\">\n${entries}</qresource></RCC>\n")
    add_custom_command(OUTPUT ${base}.cpp DEPENDS ${base}.qrc ${files} ${CMAKE_SOURCE_DIR}/cmake/TemplateKey.cmake
                       COMMENT "Embedding ${name}" ${key_commands}
                       COMMAND ${CMAKE_COMMAND} -E env QT_RCC_SOURCE_DATE_OVERRIDE=1 $<TARGET_FILE:Qt6::rcc>
                               --format-version 3 --no-compress --name ${name} -o ${base}.cpp ${base}.qrc)
    target_sources(${target} PRIVATE ${base}.cpp)
endfunction()

function(_taleon_find_assets folder result)
    list(TRANSFORM TALEON_ASSET_PATTERNS PREPEND ${folder}/ OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()
set(TALEON_ASSET_PATTERNS *.qml *.js *.svg *.png *.xml *.json *.wav)

# Embeds every template, picture and configuration file below <folder>, except those of its QML module.
function(taleon_embed_folder target folder)
    _taleon_find_assets(${folder} files)
    list(FILTER files EXCLUDE REGEX "^(kit|qml)/")
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE prefix)
    list(TRANSFORM files REPLACE "^.+$" "${prefix}/\\0=${folder}/\\0")
    string(MAKE_C_IDENTIFIER ${prefix} name)
    taleon_embed_files(${target} ${name} ${files})
endfunction()

# Embeds <folder> as the QML module Taleon.<module> and writes its qmldir.
function(taleon_embed_module target module folder)
    _taleon_find_assets(${folder} files)
    set(qmldir "module Taleon.${module}\n")
    foreach(file IN LISTS files)
        if(file MATCHES "([^/]+)\\.qml$")
            set(type ${CMAKE_MATCH_1})
            file(STRINGS ${folder}/${file} singleton REGEX "^pragma Singleton")
            if(singleton)
                string(APPEND qmldir "singleton ")
            endif()
            string(APPEND qmldir "${type} 1.0 ${file}\n")
        endif()
    endforeach()
    set(qmldir_file ${CMAKE_CURRENT_BINARY_DIR}/embedded/${module}.qmldir)
    file(CONFIGURE OUTPUT ${qmldir_file} CONTENT "${qmldir}")
    _taleon_lint_module(${module} ${folder} "${qmldir}" "${files}")
    list(TRANSFORM files REPLACE "^.+$" "Taleon/${module}/\\0=${folder}/\\0")
    taleon_embed_files(${target} module_${module} ${files} Taleon/${module}/qmldir=${qmldir_file})
endfunction()

# qmllint reads a module from a folder: the same qmldir, naming the types of its C++ items, beside links to its files.
set(TALEON_LINT_MODULES ${CMAKE_BINARY_DIR}/qml)
function(_taleon_lint_module module folder qmldir files)
    set(lint_folder ${TALEON_LINT_MODULES}/Taleon/${module})
    file(REMOVE_RECURSE ${lint_folder})
    foreach(file IN LISTS files)
        cmake_path(GET file PARENT_PATH parent)
        file(MAKE_DIRECTORY ${lint_folder}/${parent})
        file(CREATE_LINK ${folder}/${file} ${lint_folder}/${file} SYMBOLIC)
    endforeach()
    get_property(described GLOBAL PROPERTY TALEON_QML_TYPES_${module})
    if(described)
        string(APPEND qmldir "typeinfo ${module}.qmltypes\n")
    endif()
    file(CONFIGURE OUTPUT ${lint_folder}/qmldir CONTENT "${qmldir}depends QtQuick\n")
endfunction()

# Describes the C++ items of module Taleon.<module> for qmllint, from moc's descriptions of their classes.
function(taleon_qml_types module)
    get_target_property(moc Qt6::moc IMPORTED_LOCATION)
    cmake_path(GET moc PARENT_PATH tools)
    file(GLOB foreign ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBS}/metatypes/qt6*_metatypes.json)
    list(FILTER foreign INCLUDE REGEX "/qt6(core|gui|qml|quick)_[a-z]+_metatypes\\.json$")
    list(JOIN foreign "," foreign)
    set(output ${TALEON_LINT_MODULES}/Taleon/${module}/${module}.qmltypes)
    add_custom_command(OUTPUT ${output} DEPENDS ${ARGN} COMMENT "Describing Taleon.${module} for qmllint"
                       COMMAND ${tools}/qmltyperegistrar --import-name Taleon.${module} --major-version 1
                               --generate-qmltypes=${output} --foreign-types=${foreign}
                               -o ${CMAKE_CURRENT_BINARY_DIR}/${module}_registrations.cpp ${ARGN})
    add_custom_target(qml_types_${module} DEPENDS ${output})
    set_property(GLOBAL PROPERTY TALEON_QML_TYPES_${module} ON)
endfunction()

# Merges every "texts/<language>.txt" below <folder> (but not below SKIP) into one file "<name><Language>.xml" a
# language, and embeds those as "Config/Translation/<name><Language>.xml".
function(taleon_embed_texts target name folder)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "SKIP" "LANGUAGES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.txt)
    list(FILTER sources INCLUDE REGEX "/texts/[a-z]+\\.txt$")
    set(skip_option "")
    if(arg_SKIP)
        list(FILTER sources EXCLUDE REGEX "^${arg_SKIP}/")
        set(skip_option --skip ${arg_SKIP})
    endif()
    set(output_folder ${CMAKE_CURRENT_BINARY_DIR}/embedded/texts)
    set(languages Ru En Tr Pl De Nl Fi Fr Es Pt It)
    if(arg_LANGUAGES)
        set(languages ${arg_LANGUAGES})
    endif()
    list(TRANSFORM languages REPLACE "^.+$" "${output_folder}/${name}\\0.xml" OUTPUT_VARIABLE outputs)
    list(TRANSFORM languages REPLACE "^.+$" "Config/Translation/${name}\\0.xml=${output_folder}/${name}\\0.xml"
         OUTPUT_VARIABLE pairs)
    set(script ${CMAKE_SOURCE_DIR}/tools/merge_texts.py)
    add_custom_command(OUTPUT ${outputs} DEPENDS ${script} ${sources} COMMENT "Merging the texts of ${name}"
                       COMMAND Python3::Interpreter ${script} ${folder} ${skip_option} ${outputs})
    taleon_embed_files(${target} texts_${name} ${pairs})
endfunction()
