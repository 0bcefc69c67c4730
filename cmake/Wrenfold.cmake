# Build helpers shared by every folder.  Sources are globbed so that adding a
# file to a folder never needs an edit to a shared CMake file.

set(WF_QT_LIBS Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Sql Qt5::Network)

function(wf_glob_sources out dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

# One static library per program folder: wf_<name> from the sources under
# dir (minus those matching EXCLUDE), seeing its own headers and those of the
# targets in DEPS, which it links.  A folder with no source yet gets no
# target; out is set to the new target's name, or left empty.
#
# Each target sees only what lies below it, so an include that reaches up a
# layer does not compile and a call that reaches up does not link.
function(wf_add_layer out name dir)
  cmake_parse_arguments(_a "" "EXCLUDE" "DEPS" ${ARGN})
  wf_glob_sources(_src ${dir})
  if(_a_EXCLUDE)
    list(FILTER _src EXCLUDE REGEX "${_a_EXCLUDE}")
  endif()
  set(_cpp ${_src})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  set(${out} "" PARENT_SCOPE)
  if(NOT _cpp)
    return()
  endif()
  set(_t wf_${name})
  add_library(${_t} STATIC ${_src})
  target_include_directories(${_t} PUBLIC ${dir})
  target_link_libraries(${_t} PUBLIC ${_a_DEPS})
  set(${out} ${_t} PARENT_SCOPE)
endfunction()
