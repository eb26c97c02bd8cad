# Precompiled headers. Every library and test program of one kind reads the same precompiled
# standard, Qt and GoogleTest headers, made once by a small owner target of that kind (a header
# precompiled for a library cannot serve an executable: -fPIC against -fPIE).
set(DROGI_PCH_STD <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem>
  <fstream> <functional> <map> <memory> <optional> <set> <sstream> <string> <string_view>
  <unordered_map> <utility> <vector>)
set(DROGI_PCH_QT <QtWidgets> <QtPrintSupport>)
set(DROGI_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)
set(DROGI_PCH_SRC ${PROJECT_SOURCE_DIR}/cmake/pch_pusty.cpp)

function(drogi_pch_reuse target owner)
  if(DROGI_PCH)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

function(drogi_pch_owner target kind)
  if(NOT DROGI_PCH)
    return()
  endif()
  add_library(${target} STATIC ${DROGI_PCH_SRC})
  if(kind STREQUAL "QT")
    target_link_libraries(${target} PUBLIC Qt6::Widgets Qt6::PrintSupport)
    target_precompile_headers(${target} PRIVATE ${DROGI_PCH_STD} ${DROGI_PCH_QT})
  else()
    target_precompile_headers(${target} PRIVATE ${DROGI_PCH_STD})
  endif()
endfunction()

# drogi_module(<target> [QT] [DEPS <targets>...])
# A static library from every .cpp in the calling folder (not its subfolders).
# A folder with no sources yet gives an INTERFACE library, so dependants link it already.
# QT marks a library that may include Qt (only the ui/ folders, common/platform/qt and the apps).
function(drogi_module target)
  cmake_parse_arguments(M "QT" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${M_DEPS})
    if(M_QT)
      set_target_properties(${target} PROPERTIES AUTOMOC ON)
      target_link_libraries(${target} PUBLIC Qt6::Widgets Qt6::PrintSupport)
      drogi_pch_reuse(${target} drogi_pch_qt)
    else()
      drogi_pch_reuse(${target} drogi_pch_std)
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${M_DEPS})
    if(M_QT)
      target_link_libraries(${target} INTERFACE Qt6::Widgets Qt6::PrintSupport)
    endif()
  endif()
endfunction()

# drogi_tests(<name> [QT] [SHARDS <n>] DEPS <targets>...)  (QT: the test main makes a QApplication)
# One test program from every .cpp in the calling folder, registered with CTest.
# Tests run headless (Qt offscreen) with the build's bin folder as the program folder.
# The program runs as a whole, or in SHARDS parts run side by side (GoogleTest's sharding: test
# case i runs in part i mod n): a process start under the sanitizers, with a Qt application for
# window tests, costs about as much as a short test, so starting one per test case would double
# the run. A failing part's output names each failed test case.
function(drogi_tests name)
  cmake_parse_arguments(T "QT" "SHARDS" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  if(NOT T_SHARDS)
    set(T_SHARDS 1)
  endif()
  add_executable(${name} ${srcs})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  if(T_QT)
    target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock drogi_test_main_qt)
    drogi_pch_reuse(${name} drogi_pch_testy_qt)
  else()
    target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock drogi_test_main)
    drogi_pch_reuse(${name} drogi_test_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    DROGI_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    DROGI_DANE="${DROGI_DANE_DIR}")
  add_dependencies(${name} dane_files)
  set(env "QT_QPA_PLATFORM=offscreen;DROGI_DANE=${DROGI_DANE_DIR}")
  if(T_SHARDS EQUAL 1)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  else()
    math(EXPR last "${T_SHARDS} - 1")
    foreach(i RANGE ${last})
      add_test(NAME ${name}.${i} COMMAND ${name})
      set_tests_properties(${name}.${i} PROPERTIES
        ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${i}")
    endforeach()
  endif()
endfunction()
