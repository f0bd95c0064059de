# cmake -DEXECUTABLE=<test program> -DOUTPUT=<file> -DPREFIX=<name prefix> -DTIMEOUT=<s>
#       [-DFIXTURES=<fixture>] -P list_test_suites.cmake
# Writes a CTest file with one test per GoogleTest suite of EXECUTABLE: the suite's cases run in
# one process, so the Qt application, the default style and the main form are made once a suite
# instead of once a case.
if(NOT DEFINED ENV{QT_QPA_PLATFORM})
  set(ENV{QT_QPA_PLATFORM} offscreen)
endif()
execute_process(COMMAND ${EXECUTABLE} --gtest_list_tests
                OUTPUT_VARIABLE listing
                RESULT_VARIABLE result
                TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(text "")
foreach(line IN LISTS lines)
  # Suites start in the first column ("Suite." or "Prefix/Suite/0.  # TypeParam = int"); cases
  # are indented.
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite ${CMAKE_MATCH_1})
    set(name "${PREFIX}${suite}")
    string(APPEND text
           "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
           "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${TIMEOUT}")
    if(FIXTURES)
      string(APPEND text " FIXTURES_REQUIRED ${FIXTURES}")
    endif()
    string(APPEND text ")\n")
  endif()
endforeach()
file(WRITE ${OUTPUT}.tmp "${text}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
