# The order control sheet of a long dispatch note: prepared from the ERP file and rendered to PDF.
add_executable(bench_report ${CMAKE_CURRENT_LIST_DIR}/bench_report.cpp)
target_link_libraries(bench_report PRIVATE lurda_orders lurda_companydb Qt6::Gui benchmark::benchmark)
