# The printed copy of a 50-line invoice ("Basım Yap" of the invoice detail) written to a PDF.
add_executable(bench_invoice ${CMAKE_CURRENT_LIST_DIR}/bench_invoice.cpp)
target_link_libraries(bench_invoice PRIVATE lurda_finance lurda_companydb Qt6::Widgets benchmark::benchmark)
