# Configures and builds the sanitised fuzz tree in BIN (kept between runs, so
# only the first run compiles everything), then fuzzes the return-file reader
# for SECONDS seconds starting from the seed files.  JOBS: the machine's
# core count.
foreach(v SRC BIN CC CXX SECONDS SEEDS JOBS)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "RunFuzz.cmake: ${v} not set")
  endif()
endforeach()

# Light optimisation and line tables only: quick to compile, readable reports.
set(flags "-O1 -gline-tables-only -fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SRC} -B ${BIN}
          -DCMAKE_BUILD_TYPE=None
          -DCMAKE_C_COMPILER=${CC} -DCMAKE_CXX_COMPILER=${CXX}
          -DWRENFOLD_FUZZ=ON
          "-DCMAKE_C_FLAGS=${flags}"
          "-DCMAKE_CXX_FLAGS=${flags}"
          "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address"
          "-DCMAKE_MODULE_LINKER_FLAGS=-fsanitize=address"
  RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "configuring the fuzz tree failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BIN} --target fuzz_returnfile -j ${JOBS} RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "building fuzz_returnfile failed")
endif()

# New inputs go to a corpus folder of the build; the seeds are read only.
set(corpus ${BIN}/corpus-returnfile)
file(MAKE_DIRECTORY ${corpus})
set(ENV{ASAN_OPTIONS} "detect_leaks=1:abort_on_error=0")
set(ENV{LSAN_OPTIONS} "suppressions=${SEEDS}/../../lsan.supp:print_suppressions=0")
set(ENV{QT_QPA_PLATFORM} "offscreen")
execute_process(
  COMMAND ${BIN}/bin/fuzz_returnfile -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048
          -max_len=65536 -artifact_prefix=${BIN}/ ${corpus} ${SEEDS}
  RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "fuzz_returnfile found a fault (see the artifact in ${BIN})")
endif()
