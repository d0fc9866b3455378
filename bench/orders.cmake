# The order pages (waiting, approved, the approval queue) from their own load to a painted
# page, on the million-product demo database with a large order history.
add_executable(bench_orders ${CMAKE_CURRENT_LIST_DIR}/bench_orders.cpp)
target_link_libraries(bench_orders PRIVATE lurda_orders lurda_companydb Qt6::Widgets benchmark::benchmark)
