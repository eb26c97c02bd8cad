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

# drogi_tests(<name> [QT] DEPS <targets>...)  (QT: the test main makes a QApplication)
# One test program from every .cpp in the calling folder, registered with CTest.
# Tests run headless (Qt offscreen) with the build's bin folder as the program folder.
function(drogi_tests name)
  cmake_parse_arguments(T "QT" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  if(T_QT)
    target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock drogi_test_main_qt)
  else()
    target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock drogi_test_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    DROGI_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    DROGI_DANE="${DROGI_DANE_DIR}")
  add_dependencies(${name} dane_files)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DROGI_DANE=${DROGI_DANE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
