# The rep's order analysis over a month of 20,000 orders and 200,000 lines: "Getir" to the painted
# order list, one order's lines to the painted "Stok Bilgileri", and an answer written into "Yanıt".
add_executable(bench_order_analysis ${CMAKE_CURRENT_LIST_DIR}/bench_order_analysis.cpp)
target_link_libraries(bench_order_analysis PRIVATE lurda_panels lurda_companydb Qt6::Widgets benchmark::benchmark)
