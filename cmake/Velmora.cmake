# velmora_library(<folder> <dependencies...>)
# Builds the folder's sources into the static library velmora_<folder>. A
# subfolder such as site/rdzen (a folder's widget-free core) gives
# velmora_site_rdzen.
#
# A folder that holds no code yet makes no library: it is named in the status
# output and remembered, and a library that names it as a dependency leaves it
# out, also with a status line. Any other dependency named velmora_* that is no
# library (a typo, or a library defined later) stops the configuration.
#
# Widget-free libraries: store and every .../rdzen. They may depend on neither
# Qt Widgets nor PrintSupport (which pulls Widgets in), nor on a library that
# links them; naming one stops the configuration.
function(velmora_library folder)
  set(dir ${CMAKE_SOURCE_DIR}/${folder})
  string(REPLACE "/" "_" nazwa ${folder})
  set(target velmora_${nazwa})
  file(GLOB cpp CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT cpp)
    message(STATUS "${folder}/: no code yet, no library ${target}")
    set_property(GLOBAL APPEND PROPERTY VELMORA_BEZ_KODU ${target})
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)

  set(bez_okien FALSE)
  if(folder STREQUAL "store" OR folder MATCHES "/rdzen$")
    set(bez_okien TRUE)
  endif()

  velmora_zaleznosci(deps ${target} ${ARGN})
  get_property(z_oknami GLOBAL PROPERTY VELMORA_Z_OKNAMI)
  set(okienna FALSE)
  foreach(dep IN LISTS deps)
    if(dep STREQUAL "Qt6::Widgets" OR dep STREQUAL "Qt6::PrintSupport" OR dep IN_LIST z_oknami)
      set(okienna TRUE)
      if(bez_okien)
        message(FATAL_ERROR "${target} is widget-free and may not depend on ${dep}")
      endif()
    endif()
  endforeach()
  if(okienna)
    set_property(GLOBAL APPEND PROPERTY VELMORA_Z_OKNAMI ${target})
  endif()

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${deps})
endfunction()

# velmora_zaleznosci(<out> <who> <dependencies...>)
# The dependencies as they may be linked: a velmora_* name must be a library
# or a folder known to hold no code yet (left out, with a status line).
function(velmora_zaleznosci out kto)
  get_property(bez_kodu GLOBAL PROPERTY VELMORA_BEZ_KODU)
  set(wynik)
  foreach(dep IN LISTS ARGN)
    if(dep MATCHES "^velmora_" AND NOT TARGET ${dep})
      if(dep IN_LIST bez_kodu)
        message(STATUS "${kto}: ${dep} has no code yet, left out")
        continue()
      endif()
      message(FATAL_ERROR "${kto}: unknown dependency ${dep}")
    endif()
    list(APPEND wynik ${dep})
  endforeach()
  set(${out} ${wynik} PARENT_SCOPE)
endfunction()

# velmora_test(<name> [BEZ_OKIEN] SOURCES <sources...> [LIBS <libs...>])
# A Qt Test executable run headless by CTest. BEZ_OKIEN: a test of widget-free
# code, which may link no library that links Qt Widgets.
function(velmora_test name)
  cmake_parse_arguments(T "BEZ_OKIEN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  velmora_zaleznosci(libs ${name} ${T_LIBS})
  if(T_BEZ_OKIEN)
    get_property(z_oknami GLOBAL PROPERTY VELMORA_Z_OKNAMI)
    foreach(dep IN LISTS libs)
      if(dep STREQUAL "Qt6::Widgets" OR dep STREQUAL "Qt6::PrintSupport" OR dep IN_LIST z_oknami)
        message(FATAL_ERROR "${name} tests widget-free code and may not link ${dep}")
      endif()
    endforeach()
  endif()
  target_link_libraries(${name} PRIVATE velmora_testing ${libs} Qt6::Test)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 300)
endfunction()
