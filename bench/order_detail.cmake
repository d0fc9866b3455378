# The order detail of sales support: opening an order of 500 lines to a painted dialog, and its
# transfer into the embedded ERP, on the million-product demo database.
add_executable(bench_order_detail ${CMAKE_CURRENT_LIST_DIR}/bench_order_detail.cpp)
target_link_libraries(bench_order_detail PRIVATE lurda_orders lurda_companydb Qt6::Widgets benchmark::benchmark)
