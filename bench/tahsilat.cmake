# The visit and collection form: opening a customer's day and saving a collection, on a table of
# 900,000 collections.
add_executable(bench_tahsilat ${CMAKE_CURRENT_LIST_DIR}/bench_tahsilat.cpp)
target_link_libraries(bench_tahsilat PRIVATE lurda_finance lurda_companydb Qt6::Widgets benchmark::benchmark)
