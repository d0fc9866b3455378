# The product search (ap_Liste) over a demo catalogue of a million products: trigram index against
# a LIKE scan of the same table, measured side by side.
add_executable(bench_search ${CMAKE_CURRENT_LIST_DIR}/bench_search.cpp)
target_link_libraries(bench_search PRIVATE lurda_companydb Qt6::Core)
