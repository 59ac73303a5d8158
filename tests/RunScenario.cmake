# Runs one scenario script against a fresh data directory, so scenarios never share a profile.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${SNIPER} --headless --script ${SCRIPT} --data-dir ${WORK} --content ${CONTENT} --seed 1
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} failed with exit code ${result}")
endif()
