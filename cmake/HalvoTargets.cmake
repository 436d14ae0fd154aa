# Warnings for our code. GCC 12 at -O2 reports -Wrestrict and -Wmaybe-uninitialized from inside libstdc++'s
# inlined std::string copies (GCC bugs 105329, 105651); they are off in optimised GCC builds only, where the
# sanitizer builds already check the same code for real overlaps and uninitialised reads.
set(HALVO_WARNINGS -Wall -Wextra
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:-Wno-restrict$<SEMICOLON>-Wno-maybe-uninitialized>)

# Tests talk to local peers only. Anything else (a shipped address such as the connectivity check's) goes to a
# proxy port where nothing listens and fails at once, whatever the machine's network does; libcurl reads these.
set(HALVO_TEST_OFFLINE "http_proxy=http://127.0.0.1:1" "https_proxy=http://127.0.0.1:1"
    "no_proxy=127.0.0.1,localhost,::1")

# halvo_precompile_shared_includes(<target> <sources>...)
# With HALVO_PCH (clang), the headers that two or more of a target's units include (a target of four units or more)
# are precompiled once for the target and read by every unit instead of parsed in each: its test support,
# GoogleTest, the engine. Two is enough: clang reads a precompiled header lazily, so a unit pays little for what it
# does not use. Every unit then sees those headers, so a name a unit declares for itself must not clash with theirs.
# A quoted include is named from the checkout's root, as the target's include folder finds it, so the generated
# header names no folder of this checkout (its digest must match another checkout's: cmake/ccache-compile.sh).
set(HALVO_PCH_MIN_UNITS 2)
# Never precompiled, nor a header that includes one of them, and a unit that includes one keeps to its own includes:
# cpp-httplib brings OpenSSL's C names (UI, ...), which clash with this code's namespaces of the same name.
set(HALVO_PCH_NEVER "<httplib.h>" "\"tests/common/HttpServer.h\"")

# Sets <result> to whether <header> (in #include form) is one of HALVO_PCH_NEVER or includes one.
function(halvo_pch_never header result)
    set(${result} ON PARENT_SCOPE)
    if(header IN_LIST HALVO_PCH_NEVER)
        return()
    endif()
    if(header MATCHES "^\"(.+)\"$")
        file(STRINGS "${PROJECT_SOURCE_DIR}/${CMAKE_MATCH_1}" lines REGEX "^#include ")
        foreach(never IN LISTS HALVO_PCH_NEVER)
            if("#include ${never}" IN_LIST lines)
                return()
            endif()
        endforeach()
    endif()
    set(${result} OFF PARENT_SCOPE)
endfunction()

# Sets <result> to the includes of <source>, in #include form, each once; a quoted one named from the checkout's root.
function(halvo_source_includes source result)
    get_filename_component(folder "${source}" DIRECTORY)
    file(STRINGS "${source}" lines REGEX "^#include [<\"]")
    set(includes)
    foreach(line IN LISTS lines)
        if(line MATCHES "^#include <([^>]+)>")
            list(APPEND includes "<${CMAKE_MATCH_1}>")
        elseif(line MATCHES "^#include \"([^\"]+)\"")
            set(name "${CMAKE_MATCH_1}")
            if(EXISTS "${folder}/${name}")
                file(RELATIVE_PATH name "${PROJECT_SOURCE_DIR}" "${folder}/${name}")
            elseif(NOT EXISTS "${PROJECT_SOURCE_DIR}/${name}")
                continue() # generated in the build folder
            endif()
            list(APPEND includes "\"${name}\"")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES includes)
    set(${result} ${includes} PARENT_SCOPE)
endfunction()

function(halvo_precompile_shared_includes target)
    if(NOT HALVO_PCH)
        return()
    endif()
    set(sources ${ARGN})
    list(LENGTH sources units)
    if(units LESS 4)
        return()
    endif()
    set(seen)
    foreach(source IN LISTS sources)
        halvo_source_includes("${source}" includes)
        set(own OFF)
        foreach(header IN LISTS includes)
            halvo_pch_never("${header}" never)
            if(never)
                set(own ON)
            endif()
        endforeach()
        if(own)
            set_source_files_properties("${source}" PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
            continue()
        endif()
        foreach(header IN LISTS includes)
            string(MAKE_C_IDENTIFIER "${header}" key)
            if(NOT DEFINED count_${key})
                set(count_${key} 0)
                list(APPEND seen "${header}")
            endif()
            math(EXPR count_${key} "${count_${key}} + 1")
        endforeach()
    endforeach()
    set(shared)
    foreach(header IN LISTS seen)
        string(MAKE_C_IDENTIFIER "${header}" key)
        if(count_${key} GREATER_EQUAL HALVO_PCH_MIN_UNITS)
            list(APPEND shared "${header}")
        endif()
    endforeach()
    if(shared)
        target_precompile_headers(${target} PRIVATE ${shared})
    endif()
endfunction()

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
    halvo_precompile_shared_includes(${name} ${sources})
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
    halvo_precompile_shared_includes(${name} ${sources})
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
