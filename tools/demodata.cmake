# lurda-demodata: writes a demo company database (sirket.db, netsis.db) and prints its logins.
add_executable(lurda-demodata ${CMAKE_CURRENT_LIST_DIR}/demodata/main.cpp)
target_link_libraries(lurda-demodata PRIVATE lurda_companydb Qt6::Core)
