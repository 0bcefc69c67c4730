# Fuzzes one target (FUZZER, the built target, named NAME) from the seed
# files.  With a SEED other than 0 the run is reproducible: RUNS inputs from
# that seed, a corpus folder made anew, address layout randomisation and Qt's
# hash seed off (both change which paths pointer- and hash-ordered containers
# take), no reload of the corpus on a timer, no mutations taken from the
# operands of comparisons (some are heap addresses, which differ with the
# checkout's path and the machine's load), and leaks checked once, when the
# run ends, not after each input (whether that check ran, and so the count of
# inputs, changed with the load).  With SEED 0 it runs SECONDS
# seconds from a new random seed and keeps what it finds in the corpus folder
# for the next run.  New inputs and any crash artifact go to WORK.
foreach(v NAME FUZZER WORK SECONDS RUNS SEED SEEDS SUPPRESSIONS)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "RunFuzz.cmake: ${v} not set")
  endif()
endforeach()

set(ENV{ASAN_OPTIONS} "detect_leaks=1:abort_on_error=0")
set(ENV{LSAN_OPTIONS} "suppressions=${SUPPRESSIONS}:print_suppressions=0")
set(ENV{UBSAN_OPTIONS} "print_stacktrace=1:halt_on_error=1")
set(ENV{QT_QPA_PLATFORM} "offscreen")
set(limits -timeout=10 -rss_limit_mb=2048 -max_len=65536)

if(SEED)
  # Every path on the command line is the same whatever folder the checkout
  # is in: the program's length of arguments moves its heap layout.
  set(corpus corpus-${NAME}-seeded)
  file(REMOVE_RECURSE ${WORK}/${corpus})
  file(MAKE_DIRECTORY ${WORK}/${corpus})
  file(CREATE_LINK ${FUZZER} ${WORK}/${NAME}-fuzzer SYMBOLIC)
  file(CREATE_LINK ${SEEDS} ${WORK}/${NAME}-seeds SYMBOLIC)
  set(ENV{QT_HASH_SEED} "0")
  set(launcher)
  execute_process(COMMAND uname -m OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND setarch ${arch} -R true RESULT_VARIABLE norandomize OUTPUT_QUIET ERROR_QUIET)
  if(norandomize EQUAL 0)
    set(launcher setarch ${arch} -R)
  else()
    message(WARNING "setarch -R is not available: this fuzz run may differ from one run to the next")
  endif()
  execute_process(COMMAND ${launcher} ./${NAME}-fuzzer -seed=${SEED} -runs=${RUNS} -reload=0 -use_cmp=0 -detect_leaks=0
                          ${limits} -artifact_prefix=${NAME}- ${corpus} ${NAME}-seeds
                  WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE rc)
else()
  # New inputs go to a corpus folder of the build; the seeds are read only.
  set(corpus ${WORK}/corpus-${NAME})
  file(MAKE_DIRECTORY ${corpus})
  execute_process(COMMAND ${FUZZER} -max_total_time=${SECONDS} ${limits} -artifact_prefix=${WORK}/${NAME}- ${corpus}
                          ${SEEDS}
                  RESULT_VARIABLE rc)
endif()
if(rc)
  message(FATAL_ERROR "${NAME} found a fault (see the artifact in ${WORK})")
endif()
