# The filing templates (resources/net) travel in the filing documents'
# library, which builds the XML.  The agency's XML namespace host is written
# once, here: the templates name it as @WF_AGENCY_NS@ (and its former domain,
# used by one service, as @WF_AGENCY_FORMER_NS@) and are copied into the
# build with it.
set(WF_AGENCY_NS_HOST "www.cra-arc.gc.ca")
set(WF_AGENCY_FORMER_NS_HOST "www.ccra-adrc.gc.ca")
set(WF_AGENCY_NS "http://${WF_AGENCY_NS_HOST}")
set(WF_AGENCY_FORMER_NS "http://${WF_AGENCY_FORMER_NS_HOST}")

set(_net_out ${CMAKE_BINARY_DIR}/resources/net)
file(GLOB _net_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/net/*)
set(_qrc "<RCC>\n  <qresource prefix=\"/net\">\n")
foreach(_f ${_net_files})
  get_filename_component(_name ${_f} NAME)
  # configure_file would add a line end to a last line that has none; the
  # first part of one envelope must end without it.
  file(READ ${_f} _text)
  if(_text MATCHES "@WF_")
    string(CONFIGURE "${_text}" _text @ONLY)
    # The round trip through a CMake string loses the CR of CR LF line ends;
    # a template written with them gets them back.
    file(READ ${_f} _hex HEX)
    if(_hex MATCHES "^(..)*0d0a")
      string(REPLACE "\r" "" _text "${_text}")
      string(REPLACE "\n" "\r\n" _text "${_text}")
    endif()
    file(WRITE ${_net_out}/${_name}.in "${_text}")
    configure_file(${_net_out}/${_name}.in ${_net_out}/${_name} COPYONLY)
  else()
    # Without a namespace to put in, copied byte for byte.
    configure_file(${_f} ${_net_out}/${_name} COPYONLY)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_f})
  string(APPEND _qrc "    <file>net/${_name}</file>\n")
endforeach()
string(APPEND _qrc "  </qresource>\n</RCC>\n")
file(WRITE ${CMAKE_BINARY_DIR}/resources/net.qrc.in "${_qrc}")
configure_file(${CMAKE_BINARY_DIR}/resources/net.qrc.in ${CMAKE_BINARY_DIR}/resources/net.qrc COPYONLY)

target_sources(wf_filingdocs PRIVATE ${CMAKE_BINARY_DIR}/resources/net.qrc)
target_compile_definitions(wf_filingdocs PUBLIC WF_AGENCY_NS_HOST="${WF_AGENCY_NS_HOST}"
                                                WF_AGENCY_FORMER_NS_HOST="${WF_AGENCY_FORMER_NS_HOST}")
