# The search page from "Bul" to a painted grid over a catalogue of a million products (time and
# peak memory); --png saves the page for a look.
add_executable(bench_search_page ${CMAKE_CURRENT_LIST_DIR}/bench_search_page.cpp)
target_link_libraries(bench_search_page PRIVATE lurda_search lurda_companydb Qt6::Widgets)
