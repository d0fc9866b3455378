# Export of a large grid to .xlsx (time and peak memory) and the grid model's cell reads while
# scrolling.
add_executable(bench_excel_export ${CMAKE_CURRENT_LIST_DIR}/bench_excel_export.cpp)
target_link_libraries(bench_excel_export PRIVATE lurda_common benchmark::benchmark)
