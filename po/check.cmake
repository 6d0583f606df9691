# A catalogue is well formed (msgfmt --check), every message in it is
# translated and none is fuzzy, and it translates every message of the
# template; it holds none the sources no longer have.
#   cmake -DMSGFMT=... -DMSGCMP=... -DPO=en.po -DPOT=plompwissel.pot -P check.cmake
execute_process(COMMAND ${MSGFMT} --check --statistics --output-file=- ${PO}
    OUTPUT_QUIET ERROR_VARIABLE statistics RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${PO} is not well formed:\n${statistics}")
endif()
string(STRIP "${statistics}" statistics)
if(NOT statistics MATCHES "^[0-9]+ translated messages\\.$")
    message(FATAL_ERROR "${PO} is not wholly translated: ${statistics}")
endif()
execute_process(COMMAND ${MSGCMP} ${PO} ${POT} ERROR_VARIABLE missing RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${PO} lacks messages of the sources:\n${missing}")
endif()
# The other way: what the catalogue translates and the template no longer has.
execute_process(COMMAND ${MSGCMP} ${POT} ${PO} ERROR_VARIABLE stale RESULT_VARIABLE failed)
if(stale MATCHES "this message is used but not defined")
    message(FATAL_ERROR "${PO} translates messages the sources no longer have:\n${stale}")
endif()
message(STATUS "${PO}: ${statistics}")
