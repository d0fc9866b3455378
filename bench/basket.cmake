# The basket (ap_Sepet) and the order (ap_SiparisKaydetDepo) on a catalogue of a million products.
add_executable(bench_basket ${CMAKE_CURRENT_LIST_DIR}/bench_basket.cpp)
target_link_libraries(bench_basket PRIVATE lurda_companydb Qt6::Core)
