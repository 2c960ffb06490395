# A build's size budget: prints the size of built files, all together, against their budget in
# bytes, and fails where they are larger:
#   cmake -DNAME=WHAT -DFILES=PATH[;PATH...] -DBUDGET=BYTES -P check_size_budget.cmake
set(size 0)
foreach(file IN LISTS FILES)
    file(SIZE "${file}" file_size)
    math(EXPR size "${size} + ${file_size}")
endforeach()
if(size GREATER BUDGET)
    message(FATAL_ERROR "${NAME}: ${size} bytes, over the budget of ${BUDGET}")
endif()
message(STATUS "${NAME}: ${size} bytes (budget: at most ${BUDGET})")
