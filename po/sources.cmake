# Every source that marks a text to translate (N_("...") or a call of Tr,
# TrC or TrN with the text in it) is one of those POTFILES.in names, so that
# its texts reach the template and the catalogues.
#   cmake -DROOT=... -DPOTFILES=po/POTFILES.in -P sources.cmake
cmake_minimum_required(VERSION 3.22)
file(STRINGS ${POTFILES} listed REGEX "^[^#]")
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/app/*.cpp ${ROOT}/app/*.h ${ROOT}/cli/*.cpp ${ROOT}/cli/*.h
    ${ROOT}/engine/*.cpp ${ROOT}/engine/*.h ${ROOT}/game/*.cpp ${ROOT}/game/*.h ${ROOT}/ui/*.cpp ${ROOT}/ui/*.h
    ${ROOT}/web/*.cpp ${ROOT}/windows/*.cpp ${ROOT}/windows/*.h)
set(missing)
foreach(source IN LISTS sources)
    file(STRINGS ${ROOT}/${source} marked REGEX "N_\\(\"|Tr[CN]?\\([^)]*\"")
    if(marked AND NOT source IN_LIST listed)
        list(GET marked 0 first)
        string(STRIP "${first}" first)
        list(APPEND missing "  ${source}: ${first}")
    endif()
endforeach()
if(missing)
    list(JOIN missing "\n" missing)
    message(FATAL_ERROR "texts marked to translate in sources POTFILES.in does not name:\n${missing}")
endif()
