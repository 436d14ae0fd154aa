# Warnings for our code. GCC 12 at -O2 reports -Wrestrict and -Wmaybe-uninitialized from inside libstdc++'s
# inlined std::string copies (GCC bugs 105329, 105651); they are off in optimised GCC builds only, where the
# sanitizer builds already check the same code for real overlaps and uninitialised reads.
set(HALVO_WARNINGS -Wall -Wextra
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:-Wno-restrict$<SEMICOLON>-Wno-maybe-uninitialized>)

# Tests talk to local peers only. Anything else (a shipped address such as the connectivity check's) goes to a
# proxy port where nothing listens and fails at once, whatever the machine's network does; libcurl reads these.
set(HALVO_TEST_OFFLINE "http_proxy=http://127.0.0.1:1" "https_proxy=http://127.0.0.1:1"
    "no_proxy=127.0.0.1,localhost,::1")

# halvo_library(<name> DIR <folder> [DEPS <targets>...])
# One static library from the sources of one folder (not its subfolders). Folders are added by hand, files
# are picked up by glob so adding a file needs no change here. Each library is also listed in
# <build>/halvo_libraries.txt, one line "<name> <folder> <deps>...", which tools/checks reads.
function(halvo_library name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}")
    list(JOIN ARG_DEPS " " deps)
    set_property(GLOBAL APPEND PROPERTY HALVO_LIBRARY_LINES "${name} ${folder} ${deps}")
    file(GLOB sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
    file(GLOB headers CONFIGURE_DEPENDS "${ARG_DIR}/*.h")
    if(NOT sources)
        # Header-only so far (or not yet written): still a target the layers above can link.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_compile_options(${name} PRIVATE ${HALVO_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# halvo_tests(<name> DIR <folder> LIBS <targets>... LABEL <layer>)
# One test executable from the *.cpp files of a folder under tests/, registered with CTest.
function(halvo_tests name)
    cmake_parse_arguments(ARG "" "DIR;LABEL" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_compile_options(${name} PRIVATE ${HALVO_WARNINGS})
    # The checkout's folders come from halvo_build_paths (tests/common/BuildPaths.h), not from this target's flags.
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} halvo_build_paths GTest::gtest GTest::gmock GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL}
                         ENVIRONMENT "HALVO_SOURCE_DIR=${PROJECT_SOURCE_DIR};${HALVO_TEST_OFFLINE}")
endfunction()

# halvo_fuzzer(<name> LIBS <targets>...)
# One fuzz target from fuzz/<name>.cpp (defining LLVMFuzzerTestOneInput), registered with CTest (label fuzz) to
# replay every file of fuzz/corpus/<name>/. With HALVO_FUZZ it is a libFuzzer program; otherwise the replay main of
# halvo_fuzz_replay feeds it the files.
function(halvo_fuzzer name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    add_executable(fuzz_${name} ${name}.cpp)
    target_include_directories(fuzz_${name} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_compile_options(fuzz_${name} PRIVATE ${HALVO_WARNINGS})
    target_link_libraries(fuzz_${name} PRIVATE ${ARG_LIBS})
    set(corpus "${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name}")
    if(HALVO_FUZZ)
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
        # -runs=0 runs each corpus file once and stops.
        add_test(NAME fuzz_${name} COMMAND fuzz_${name} -runs=0 "${corpus}")
    else()
        target_link_libraries(fuzz_${name} PRIVATE halvo_fuzz_replay)
        add_test(NAME fuzz_${name} COMMAND fuzz_${name} "${corpus}")
    endif()
    set_tests_properties(fuzz_${name} PROPERTIES LABELS fuzz)
endfunction()

# Writes <build>/halvo_libraries.txt once every folder has declared its libraries (deferred to the end of the
# top-level CMakeLists.txt); written only when it changes.
function(halvo_write_library_list)
    get_property(lines GLOBAL PROPERTY HALVO_LIBRARY_LINES)
    list(JOIN lines "\n" text)
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/halvo_libraries.txt" CONTENT "${text}\n" @ONLY)
endfunction()
cmake_language(DEFER CALL halvo_write_library_list)
