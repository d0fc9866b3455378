# Materialising a large answer into ResultSet against a bare sqlite3_step loop over the same rows.
add_executable(bench_resultset ${CMAKE_CURRENT_LIST_DIR}/bench_resultset.cpp)
target_link_libraries(bench_resultset PRIVATE lurda_db SQLite::SQLite3 benchmark::benchmark)
