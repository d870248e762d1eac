# Warnings for our own targets only; third-party headers are included as system headers.
function(nighthaunt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wsuggest-override -Wnon-virtual-dtor)
  # GCC 12 and 13 report -Wrestrict inside libstdc++'s own std::string code (char_traits' memcpy) once
  # operator+ and insert are inlined at -O2 and above: a known false positive of the standard library, not of
  # ours. Only that check, only on those compilers.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 14)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(NIGHTHAUNT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
