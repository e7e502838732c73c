# Writes OUTPUT: for each "alias=file" line of LIST, the alias and the SHA-1 of the file's bytes. The program names its
# compiled templates' folder after these lines (platform/quick/TemplateCache.h).
file(READ ${LIST} entries)
string(REPLACE "\n" ";" entries "${entries}")
set(lines "")
foreach(entry IN LISTS entries)
    if(entry STREQUAL "")
        continue()
    endif()
    string(REGEX MATCH "^([^=]+)=(.+)$" matched "${entry}")
    file(SHA1 ${CMAKE_MATCH_2} digest)
    string(APPEND lines "${CMAKE_MATCH_1} ${digest}\n")
endforeach()
file(WRITE ${OUTPUT} "${lines}")
