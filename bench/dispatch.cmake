# The dispatch note of sales support: listing a customer's 5,000 open ERP order lines in the dialog,
# and a note of 300 lines through the embedded ERP.
add_executable(bench_dispatch ${CMAKE_CURRENT_LIST_DIR}/bench_dispatch.cpp)
target_link_libraries(bench_dispatch PRIVATE lurda_orders lurda_companydb Qt6::Widgets benchmark::benchmark)
