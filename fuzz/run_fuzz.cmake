# Runs a fuzz target: cmake -DFUZZER=... -DSEEDS=... -DMAX_LEN=... -DMODE=... -P run_fuzz.cmake
#   MODE=replay    every input of SEEDS once
#   MODE=campaign  RUNS inputs from SEEDS with random seed RANDOM_SEED; new inputs and any
#                  failing input go to WORK, made afresh, never into the seeds.
#   MODE=long      $ENV{QVN_FUZZ_SECONDS} seconds (600 when unset) on $ENV{QVN_JOBS}
#                  processes from WORK, kept from the last long campaign, and SEEDS; new
#                  inputs go to WORK, failing ones to WORK-findings.
if(MODE STREQUAL "replay")
    file(GLOB inputs ${SEEDS}/*)
    if(NOT inputs)
        message(FATAL_ERROR "no seeds in ${SEEDS}")
    endif()
    execute_process(COMMAND ${FUZZER} -max_len=${MAX_LEN} ${inputs} RESULT_VARIABLE result)
elseif(MODE STREQUAL "campaign")
    file(REMOVE_RECURSE ${WORK})
    file(MAKE_DIRECTORY ${WORK})
    execute_process(
        COMMAND ${FUZZER} -runs=${RUNS} -max_len=${MAX_LEN} -seed=${RANDOM_SEED}
                -print_final_stats=1 -artifact_prefix=${WORK}/ ${WORK} ${SEEDS}
        RESULT_VARIABLE result)
elseif(MODE STREQUAL "long")
    set(seconds $ENV{QVN_FUZZ_SECONDS})
    set(jobs $ENV{QVN_JOBS})
    if(NOT seconds)
        set(seconds 600)
    endif()
    if(NOT jobs)
        set(jobs 1)
    endif()
    file(MAKE_DIRECTORY ${WORK} ${WORK}-findings)
    execute_process(
        COMMAND ${FUZZER} -fork=${jobs} -max_total_time=${seconds} -max_len=${MAX_LEN}
                -print_final_stats=1 -artifact_prefix=${WORK}-findings/ ${WORK} ${SEEDS}
        RESULT_VARIABLE result)
else()
    message(FATAL_ERROR "MODE must be replay, campaign or long")
endif()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} found a failure (exit ${result})")
endif()
