# The test of a fuzz target in the normal build: its seeds program writes the seeds into a
# fresh FOLDER, then its replay runs the target on each of them. Fails when the seeds program
# fails or writes nothing, when a seed is longer than MAX_LEN, or when the target stops on a
# seed (a check of the target, a crash).
#   cmake -DSEEDS=<name>_seeds -DREPLAY=<name>_replay -DFOLDER=<folder> -DMAX_LEN=<bytes>
#         -P ReplaySeeds.cmake

foreach(variable IN ITEMS SEEDS REPLAY FOLDER MAX_LEN)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "ReplaySeeds.cmake needs -D${variable}=...")
    endif()
endforeach()

file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
execute_process(COMMAND ${SEEDS} ${FOLDER} RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "${SEEDS} ${FOLDER} failed: ${result}")
endif()
execute_process(COMMAND ${REPLAY} -max_len=${MAX_LEN} ${FOLDER} RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "${REPLAY} stopped on a seed of ${FOLDER}: ${result}")
endif()
