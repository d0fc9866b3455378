# The finance pages: the statement of 20,000 movements to a painted grid and to a PDF, and the
# regional ageing list of 5,000 customers to a painted page, on a small generated demo database.
add_executable(bench_finance ${CMAKE_CURRENT_LIST_DIR}/bench_finance.cpp)
target_link_libraries(bench_finance PRIVATE lurda_finance lurda_companydb Qt6::Widgets benchmark::benchmark)
