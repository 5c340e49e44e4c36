# libFuzzer targets of the spreadsheet and statistics readers, one per format, with their seed
# corpora in corpus/NAME. Included where the fuzz targets are built, in a clang build whose
# compile options carry -fsanitize=fuzzer-no-link (and the sanitizers); adds its targets to
# TABRIX_FUZZ_TARGETS.
set(TABRIX_FORMAT_FUZZ_TARGETS fuzz_sav fuzz_dta fuzz_xlsx fuzz_ods)
foreach(target IN LISTS TABRIX_FORMAT_FUZZ_TARGETS)
  add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE tabrix_logic QuaZip::QuaZip)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/fuzz)
endforeach()
list(APPEND TABRIX_FUZZ_TARGETS ${TABRIX_FORMAT_FUZZ_TARGETS})
