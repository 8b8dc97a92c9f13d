# Runs a fuzz target for a bounded number of inputs over its seeds: cmake -DFUZZER=...
# -DSEEDS=... -DWORK=... -P run_fuzz.cmake. New inputs and any crashing input go to WORK,
# never into the seeds.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
    COMMAND ${FUZZER} -runs=50000 -max_len=65536 -max_total_time=50 -seed=1
            -print_final_stats=1 -artifact_prefix=${WORK}/ ${WORK} ${SEEDS}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} found a failure (exit ${result})")
endif()
