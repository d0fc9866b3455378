# The smaller finance pages (pending documents, BA/BS for one customer and for all, bank accounts,
# points) from the procedure to a painted grid, for a customer with 5,000 documents of each kind.
add_executable(bench_finance_pages ${CMAKE_CURRENT_LIST_DIR}/bench_finance_pages.cpp)
target_link_libraries(bench_finance_pages PRIVATE lurda_finance lurda_companydb Qt6::Widgets benchmark::benchmark)
