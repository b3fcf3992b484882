# sources_in(<variable> <folder>...): every source file below the folders.
function(sources_in variable)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# add_loadable(<file name> <source>...): a library that nothing links and that is loaded at run
# time under exactly that name, which is also the name of the target.
function(add_loadable file)
  add_library(${file} MODULE ${ARGN})
  set_target_properties(${file} PROPERTIES PREFIX "" SUFFIX "")
  set_property(GLOBAL APPEND PROPERTY DRAV_LOADABLES ${file})
endfunction()

# Shortens the edit-and-test cycle. The release build goes without, so a missing include shows there.
function(precompile_standard_headers target)
  if(DRAV_TESTS OR DRAV_FUZZERS)
    target_precompile_headers(${target} PRIVATE
      <algorithm> <array> <cmath> <functional> <map> <memory> <numbers> <optional> <set> <span>
      <string> <unordered_map> <variant> <vector> ${ARGN})
  endif()
endfunction()
