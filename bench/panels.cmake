# The brand sales analysis of a rep over a year of invoice lines, to a painted grid and chart.
add_executable(bench_panels ${CMAKE_CURRENT_LIST_DIR}/bench_panels.cpp)
target_link_libraries(bench_panels PRIVATE lurda_panels lurda_companydb Qt6::Widgets benchmark::benchmark)
