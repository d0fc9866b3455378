# The order lists (waiting, approved, the approval queue) from the procedure call to a painted
# grid, on the million-product demo database with a large order history.
add_executable(bench_orders ${CMAKE_CURRENT_LIST_DIR}/bench_orders.cpp)
target_link_libraries(bench_orders PRIVATE lurda_common lurda_companydb Qt6::Widgets benchmark::benchmark)
