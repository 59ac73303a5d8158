# Runs one scenario script against a fresh data directory, so scenarios never share a profile.
# A scenario with a folder of its own content (OVERLAY) runs on the shipped content with that
# folder's files added over it, in a copy made for the run.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(content ${CONTENT})
if(IS_DIRECTORY ${OVERLAY})
  set(content ${WORK}-content)
  file(REMOVE_RECURSE ${content})
  file(COPY ${CONTENT}/ DESTINATION ${content})
  file(COPY ${OVERLAY}/ DESTINATION ${content})
endif()
execute_process(COMMAND ${SNIPER} --headless --script ${SCRIPT} --data-dir ${WORK} --content ${content} --seed 1
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} failed with exit code ${result}")
endif()
