# velmora_library(<folder> <dependencies...>)
# Builds the folder's sources into the static library velmora_<folder>. A
# subfolder such as site/rdzen (a folder's widget-free core) gives
# velmora_site_rdzen.
#
# A folder without a source file stops the configuration, as does a
# dependency named velmora_* that is no library (a typo, an empty folder, or a
# library defined later).
#
# Widget-free libraries: store and every .../rdzen. They may depend on neither
# Qt Widgets nor PrintSupport (which pulls Widgets in), nor on a library that
# links them; naming one stops the configuration. Nor may they include a
# header of those (velmora_bez_okien), nor use anything only window code
# defines, a program-wide value above all (velmora_sam_rdzen): either stops
# the build.
#
# Libraries of windows: every folder but store, shared_ui and the cores
# (app/ is no velmora_library). They may depend on their own core,
# velmora_shared_ui, velmora_store and Qt alone; naming another library stops
# the configuration, and using another folder's window (or anything else only
# another folder defines), whatever the include, stops the build
# (velmora_same_okna).

# What every library of windows may depend on besides its own core and Qt.
set(VELMORA_DLA_OKIEN velmora_shared_ui velmora_store)
# The folders in the README's order: dependencies point down this list, so a
# core may depend on the core of a folder below its own, never above.
set(VELMORA_FOLDERY app sections editor settings site publish report shared_ui store)

function(velmora_library folder)
  set(dir ${CMAKE_SOURCE_DIR}/${folder})
  string(REPLACE "/" "_" nazwa ${folder})
  set(target velmora_${nazwa})
  file(GLOB cpp CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT cpp)
    message(FATAL_ERROR "${folder}/ holds no source file, so there is no library ${target}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)

  set(bez_okien FALSE)
  set(okna FALSE)
  if(folder STREQUAL "store" OR folder MATCHES "/rdzen$")
    set(bez_okien TRUE)
  elseif(NOT folder STREQUAL "shared_ui")
    set(okna TRUE)
  endif()

  velmora_zaleznosci(deps ${target} ${ARGN})
  if(folder MATCHES "^([^/]+)/rdzen$")
    list(FIND VELMORA_FOLDERY ${CMAKE_MATCH_1} miejsce)
    if(miejsce EQUAL -1)
      message(FATAL_ERROR "${folder}/: the folder ${CMAKE_MATCH_1}/ is missing from VELMORA_FOLDERY (the README's list)")
    endif()
    foreach(dep IN LISTS deps)
      if(dep MATCHES "^velmora_(.+)_rdzen$")
        list(FIND VELMORA_FOLDERY ${CMAKE_MATCH_1} miejsce_dep)
        if(miejsce_dep LESS miejsce)
          message(FATAL_ERROR "${target} may not depend on ${dep}: the folder ${CMAKE_MATCH_1}/ stands above "
                  "${folder}/ in the README's list, and dependencies point down it; what both cores need goes "
                  "into store/")
        endif()
      endif()
    endforeach()
  endif()
  if(okna)
    foreach(dep IN LISTS deps)
      if(NOT dep MATCHES "^Qt6::" AND NOT dep IN_LIST VELMORA_DLA_OKIEN AND NOT dep STREQUAL "${target}_rdzen")
        message(FATAL_ERROR "${target} is a library of windows and may depend only on its own core "
                "(${target}_rdzen), velmora_shared_ui, velmora_store and Qt, not on ${dep}: what windows of two "
                "folders both need goes into shared_ui/, and app/ hands one folder's window to another")
      endif()
    endforeach()
  endif()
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
  if(bez_okien)
    velmora_rdzen(${target})
    velmora_sam_rdzen(${target})
  elseif(okna)
    velmora_same_okna(${target})
  endif()
endfunction()

# Widget-free code may not even include a header of Qt Widgets, PrintSupport
# or another widget module: its include path starts with a folder of
# stand-ins, one for every header of those modules, under its own name
# (<QWidget>, <qprinter.h>, <QtWidgets>) and under its module
# (<QtWidgets/QPushButton>), each an #error naming the rule. They are made at
# configuration from Qt's own header folders, so a header of another Qt
# version is covered too. A plain name that another module also has (QtGui's
# qaction.h) gets no stand-in.
set(VELMORA_ZASLONY ${CMAKE_BINARY_DIR}/bez_okien)
function(velmora_zaslony_okien)
  set(qt ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS})
  if(NOT IS_DIRECTORY ${qt}/QtCore)
    message(FATAL_ERROR "Qt's header folder not found (${qt})")
  endif()
  file(GLOB moduly LIST_DIRECTORIES true ${qt}/Qt*)
  set(okienne)
  set(inne)
  foreach(m IN LISTS moduly)
    get_filename_component(nazwa ${m} NAME)
    if(nazwa MATCHES "Widgets$" OR nazwa STREQUAL "QtPrintSupport")
      list(APPEND okienne ${m})
    elseif(IS_DIRECTORY ${m})
      list(APPEND inne ${m})
    endif()
  endforeach()
  foreach(m IN LISTS okienne)
    get_filename_component(modul ${m} NAME)
    file(GLOB naglowki LIST_DIRECTORIES false RELATIVE ${m} ${m}/*)
    foreach(n IN LISTS naglowki)
      set(regula "${modul} in widget-free code (store/, every */rdzen/ and their tests); a window belongs in the folder above rdzen/")
      file(CONFIGURE OUTPUT ${VELMORA_ZASLONY}/modul/${modul}/${n} CONTENT "#error \"<${modul}/${n}>: ${regula}\"\n" @ONLY)
      set(wspolna FALSE)
      foreach(i IN LISTS inne)
        if(EXISTS ${i}/${n})
          set(wspolna TRUE)
        endif()
      endforeach()
      if(NOT wspolna)
        file(CONFIGURE OUTPUT ${VELMORA_ZASLONY}/nazwa/${n} CONTENT "#error \"<${n}>: ${regula}\"\n" @ONLY)
      endif()
    endforeach()
  endforeach()
endfunction()
velmora_zaslony_okien()

# velmora_bez_okien(<target>)
# Puts the stand-ins first on the target's own include path (a library that
# links it keeps Qt's real headers).
function(velmora_bez_okien target)
  target_include_directories(${target} BEFORE PRIVATE ${VELMORA_ZASLONY}/nazwa ${VELMORA_ZASLONY}/modul)
endfunction()

# Nor does widget-free code read the program-wide values: they are defined
# in velmora_shared_ui, which it never links, and shared_ui/Daneogolne.h has
# a stand-in that stops the compile of a source that includes it by that name.
file(CONFIGURE OUTPUT ${VELMORA_ZASLONY}/wartosci/shared_ui/Daneogolne.h CONTENT [=[
#error "<shared_ui/Daneogolne.h>: widget-free code reads no program-wide value; take it as a parameter"
]=] @ONLY)

# velmora_rdzen(<target>)
# The stand-ins of a widget-free library: no widget header, no program-wide
# value.
function(velmora_rdzen target)
  velmora_bez_okien(${target})
  target_include_directories(${target} BEFORE PRIVATE ${VELMORA_ZASLONY}/wartosci)
endfunction()

# velmora_sam_rdzen(<target> [EXCLUDE_FROM_ALL])
# A widget-free library links without any window code: a program of its
# whole archive (every object, whether anything calls it or not), its own
# dependencies and a bare main, <target>_bez_kodu_okien in build/rdzenie/,
# is built with the rest. A reference to anything that only window code
# defines, above all the program-wide values of shared_ui/Daneogolne and
# app/'s data module FormXML (whatever include reached them), stops the
# build there; the program and the window tests, which link velmora_app,
# would hide it. cmake/link-osobno names the rule and what was used.
#
# velmora_same_okna(<target> [EXCLUDE_FROM_ALL])
# The same for a library of windows, <target>_bez_cudzych_okien in
# build/okna/: it links with its own dependencies alone (its core,
# shared_ui, store, Qt), so a use of another folder's window, which only
# velmora_app brings together, stops the build.
set(VELMORA_PUSTY_MAIN ${CMAKE_BINARY_DIR}/rdzenie/pusty_main.cpp)
file(CONFIGURE OUTPUT ${VELMORA_PUSTY_MAIN} CONTENT "int main() { return 0; }\n" @ONLY)
function(velmora_osobno target regula program folder)
  add_executable(${program} ${ARGN} ${VELMORA_PUSTY_MAIN})
  target_link_libraries(${program} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
  set_target_properties(${program} PROPERTIES
    AUTOMOC OFF
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${folder}
    RULE_LAUNCH_LINK "${CMAKE_SOURCE_DIR}/cmake/link-osobno ${regula} ${target}")
endfunction()
function(velmora_sam_rdzen target)
  velmora_osobno(${target} rdzen ${target}_bez_kodu_okien rdzenie ${ARGN})
endfunction()
function(velmora_same_okna target)
  velmora_osobno(${target} okna ${target}_bez_cudzych_okien okna ${ARGN})
endfunction()

# velmora_zaleznosci(<out> <who> <dependencies...>)
# The dependencies as they may be linked: a velmora_* name must be a library
# already defined; any other stops the configuration.
function(velmora_zaleznosci out kto)
  foreach(dep IN LISTS ARGN)
    if(dep MATCHES "^velmora_" AND NOT TARGET ${dep})
      message(FATAL_ERROR "${kto}: unknown dependency ${dep}")
    endif()
  endforeach()
  set(${out} ${ARGN} PARENT_SCOPE)
endfunction()

# velmora_test(<name> [BEZ_OKIEN] SOURCES <sources...> [LIBS <libs...>])
# A Qt Test executable run headless by CTest. BEZ_OKIEN: a test of widget-free
# code, which may link no library that links Qt Widgets nor include a header
# of them.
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
    velmora_bez_okien(${name})
  endif()
  target_link_libraries(${name} PRIVATE velmora_testing ${libs} Qt6::Test)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 300)
endfunction()
