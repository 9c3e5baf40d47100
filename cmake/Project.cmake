# Shared build settings. Project targets call stormdrop_target() so that warnings are errors
# in our code while library headers (included as SYSTEM) stay out of it.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  # Keep assertions on in the build the tests and the game use.
  string(REPLACE "-DNDEBUG" "" CMAKE_CXX_FLAGS_RELWITHDEBINFO "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
endif()

if(STORMDROP_SANITIZE OR STORMDROP_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

function(stormdrop_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# Google Test and Benchmark as Debian ships them.
find_package(GTest REQUIRED)
if(STORMDROP_BENCH)
  find_package(benchmark REQUIRED)
endif()
include(GoogleTest)

# stormdrop_test(name SOURCES... LIBS... [TIMEOUT seconds]) adds one test binary whose cases CTest
# runs one by one; a case may take 300 s unless the binary says otherwise.
function(stormdrop_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_executable(${name} ${T_SOURCES})
  stormdrop_target(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()
