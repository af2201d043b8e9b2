# Instrumentation for every target of ours (Qt itself stays as installed).
#
#   -DSERVO_SANITIZE="address;undefined"   memory errors and undefined behaviour
#   -DSERVO_SANITIZE=thread                data races
#   -DSERVO_FUZZ=ON                        libFuzzer targets in tests/fuzz (clang only)
#
# Include it before the first target so that the flags reach them all.

set(SERVO_SANITIZE "" CACHE STRING "Sanitizers for all our targets: address;undefined or thread")
option(SERVO_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

set(servo_sanitizers ${SERVO_SANITIZE})
if(SERVO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "SERVO_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  list(APPEND servo_sanitizers address undefined)
  # Coverage for the fuzzer in our code; the fuzz programs link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
list(REMOVE_DUPLICATES servo_sanitizers)

if(servo_sanitizers)
  list(JOIN servo_sanitizers "," servo_sanitizer_list)
  add_compile_options(-fsanitize=${servo_sanitizer_list} -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${servo_sanitizer_list})
  # A report needs functions and lines, not all a debugger knows: line tables
  # only build in a fraction of the time of whole debug information, and -O1
  # is what the sanitizers' own guides advise. Other build types are left as
  # chosen.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(servo_report_debug_info -gline-tables-only)
  else()
    set(servo_report_debug_info -g1)
  endif()
  add_compile_options("$<$<CONFIG:RelWithDebInfo>:-O1;${servo_report_debug_info}>")
endif()

# What the test programs need in their environment under each sanitizer: every
# report fails the test, and reports carry whole stacks.
set(SERVO_TEST_ENVIRONMENT "")
if("address" IN_LIST servo_sanitizers)
  # Whole allocation stacks (Qt has no frame pointers), so that a leak inside
  # a Qt plugin can be recognised by the suppressions.
  list(APPEND SERVO_TEST_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0"
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/tests/sanitizers/lsan.supp")
endif()
if("undefined" IN_LIST servo_sanitizers)
  list(APPEND SERVO_TEST_ENVIRONMENT "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()
if("thread" IN_LIST servo_sanitizers)
  list(APPEND SERVO_TEST_ENVIRONMENT
    "TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/tests/sanitizers/tsan.supp:second_deadlock_stack=1")
endif()
