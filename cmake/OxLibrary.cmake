# The standard headers nearly every file of ours includes, parsed once per target instead of once
# per file; EXTRA adds a target's own heavy headers (GoogleTest, Qt).
set(OX_COMMON_HEADERS
    <algorithm> <array> <chrono> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <string> <string_view> <unordered_map> <utility> <vector>)
function(ox_precompile_headers target)
  if(OX_PCH)
    target_precompile_headers(${target} PRIVATE ${OX_COMMON_HEADERS} ${ARGN})
  endif()
endfunction()

# ox_add_library(NAME DEPS... [PRIVATE PRIVATE_DEPS...]): a static library of every .cpp in the
# calling folder. DEPS are part of its interface; PRIVATE_DEPS (Qt, for one) only of its
# implementation, so consumers see neither their headers nor their compile flags.
function(ox_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PRIVATE")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_link_libraries(${name} PUBLIC ${arg_UNPARSED_ARGUMENTS} PRIVATE ${arg_PRIVATE})
    ox_precompile_headers(${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_UNPARSED_ARGUMENTS})
  endif()
endfunction()

# ox_add_test_folder(FOLDER [PICTURES] DEPS...): one GoogleTest executable from
# tests/FOLDER/*.cpp, registered as one CTest per GoogleTest suite ("FOLDER.Suite"), or per case
# with OX_TEST_PER_CASE for bisecting. PICTURES: its tests read the test pictures, which CTest
# makes first.
function(ox_add_test_folder folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PICTURES" "" "")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target tests_${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gtest_main GTest::gmock)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
  set(heavy <gtest/gtest.h> <gmock/gmock.h>)
  if(Qt6::Widgets IN_LIST arg_UNPARSED_ARGUMENTS)
    list(APPEND heavy <QApplication>)
  elseif(Qt6::Gui IN_LIST arg_UNPARSED_ARGUMENTS)
    list(APPEND heavy <QGuiApplication> <QImage>)
  elseif(Qt6::Core IN_LIST arg_UNPARSED_ARGUMENTS)
    list(APPEND heavy <QCoreApplication>)
  endif()
  ox_precompile_headers(${target} ${heavy})
  if(arg_PICTURES)
    set(fixtures test_pictures)
  endif()
  if(OX_TEST_PER_CASE)
    set(properties TIMEOUT 300)
    if(fixtures)
      list(APPEND properties FIXTURES_REQUIRED ${fixtures})
    endif()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
    return()
  endif()
  # One CTest per suite, listed after each build of the program.
  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(
    TARGET ${target}
    POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXECUTABLE=$<TARGET_FILE:${target}> -DOUTPUT=${suites_file}
            -DPREFIX=${folder}. -DTIMEOUT=900 -DFIXTURES=${fixtures}
            -P ${CMAKE_SOURCE_DIR}/cmake/list_test_suites.cmake
    BYPRODUCTS ${suites_file}
    VERBATIM)
  # Until the program is built there is nothing to list; say so instead of failing CTest.
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  file(WRITE ${include_file}
       "if(EXISTS [==[${suites_file}]==])\n"
       "  include([==[${suites_file}]==])\n"
       "else()\n"
       "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# ox_embed_stream(TARGET TEXT HEADER FUNCTION): converts the component stream in the text form
# TEXT to the binary form with oxtext2bin (a malformed file fails the build) and adds to TARGET
# a source whose FUNCTION (declared in HEADER, namespace oxbow) returns those bytes.
function(ox_embed_stream target text header function)
  get_filename_component(stem ${text} NAME_WE)
  set(binary ${CMAKE_CURRENT_BINARY_DIR}/${stem}.bin)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${stem}_data.cpp)
  add_custom_command(
    OUTPUT ${source}
    COMMAND oxtext2bin ${text} ${binary}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${binary} -DOUTPUT=${source} -DHEADER=${header}
            -DFUNCTION=${function} -P ${CMAKE_SOURCE_DIR}/cmake/embed_bytes.cmake
    DEPENDS ${text} oxtext2bin ${CMAKE_SOURCE_DIR}/cmake/embed_bytes.cmake
    COMMENT "Embedding ${stem}"
    VERBATIM)
  target_sources(${target} PRIVATE ${source})
endfunction()
