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
  # Each overlay file replaces the shipped one whatever the times say: file(COPY) would skip a
  # file whose time equals the copied original's, as it may right after a checkout.
  file(GLOB_RECURSE overlay_files RELATIVE ${OVERLAY} ${OVERLAY}/*)
  foreach(file ${overlay_files})
    get_filename_component(folder ${content}/${file} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${OVERLAY}/${file} ${content}/${file})
  endforeach()
endif()
execute_process(COMMAND ${SNIPER} --headless --script ${SCRIPT} --data-dir ${WORK} --content ${content} --seed 1
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} failed with exit code ${result}")
endif()
