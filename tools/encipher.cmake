# lurda-encipher: produces and checks the protected texts of Ayarlar.ini and Dagitim.ini with the
# key values of a Dagitim.ini (by default the one beside the tool).
add_executable(lurda-encipher ${CMAKE_CURRENT_LIST_DIR}/encipher/main.cpp)
target_link_libraries(lurda-encipher PRIVATE lurda_core)
