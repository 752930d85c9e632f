# The canvas benchmark: the real canvas stepping and painting in a shown window (offscreen
# platform) next to the core's headless step. Included from bench/CMakeLists.txt.
if(TARGET gryt_canvas)
    if(NOT TARGET benchmark::benchmark)
        find_package(benchmark REQUIRED)
    endif()
    add_executable(canvas_bench ${CMAKE_CURRENT_LIST_DIR}/canvas_bench.cpp)
    target_link_libraries(canvas_bench PRIVATE gryt_canvas benchmark::benchmark Qt6::Widgets)
    set_target_properties(canvas_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
