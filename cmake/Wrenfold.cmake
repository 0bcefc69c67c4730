# Build helpers shared by every folder.  Sources are globbed so that adding a
# file to a folder never needs an edit to a shared CMake file.

set(WF_QT_LIBS Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Sql Qt5::Network)
set(WF_PROGRAM_LIBS "" CACHE INTERNAL "")

function(wf_glob_sources out dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
  # main() lives in app/main and is not part of the app library.
  list(FILTER _src EXCLUDE REGEX "/app/main/")
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

# One static library per program folder, linked into the executable.  The
# folders call each other (the application object opens the main window, the
# main window asks the application object), so the libraries are linked as a
# cyclic group.
function(wf_add_program_libs)
  set(_libs "")
  set(_dirs "")
  foreach(dir ${ARGN})
    wf_glob_sources(_src ${CMAKE_SOURCE_DIR}/${dir})
    set(_cpp ${_src})
    list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
    if(NOT _cpp)
      continue()
    endif()
    set(_t wf_${dir})
    add_library(${_t} STATIC ${_src})
    target_link_libraries(${_t} PUBLIC brackwater taxforms ${WF_QT_LIBS})
    list(APPEND _libs ${_t})
    list(APPEND _dirs ${CMAKE_SOURCE_DIR}/${dir})
  endforeach()
  # Headers are included by file name from every folder.
  foreach(t ${_libs})
    target_include_directories(${t} PUBLIC ${_dirs})
    foreach(o ${_libs})
      if(NOT o STREQUAL t)
        target_link_libraries(${t} PUBLIC ${o})
      endif()
    endforeach()
    set_target_properties(${t} PROPERTIES LINK_INTERFACE_MULTIPLICITY 3)
  endforeach()
  set(WF_PROGRAM_LIBS ${_libs} CACHE INTERNAL "")
  set(WF_PROGRAM_DIRS ${_dirs} CACHE INTERNAL "")
endfunction()
