# The Win32 side: the framework's window code, the key-forwarding library,
# and the programs.  Every program is the framework linked with one
# application's hooks and one resource set.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

fe_split_sources(framework fw_core fw_win)
# WinMain stands on its own so that the in-process window tests can bring
# up the same main window from their own main().
list(FILTER fw_win EXCLUDE REGEX "/winmain\\.cpp$")
if(NOT fw_win)
  set(fw_win ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
endif()
add_library(framework_win STATIC ${fw_win})
target_include_directories(framework_win PUBLIC ${CMAKE_SOURCE_DIR}/framework)
target_link_libraries(framework_win PUBLIC framework_core gdi32 user32 kernel32)

if(EXISTS ${CMAKE_SOURCE_DIR}/framework/winmain.cpp)
  add_library(framework_winmain OBJECT ${CMAKE_SOURCE_DIR}/framework/winmain.cpp)
  target_include_directories(framework_winmain PUBLIC ${CMAKE_SOURCE_DIR}/framework)
endif()

# GRIDTAP: the grid's key-forwarding hook, a DLL of its own.
file(GLOB gridtap_src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/gridtap/*.cpp ${CMAKE_SOURCE_DIR}/gridtap/*.def)
if(gridtap_src)
  add_library(GRIDTAP SHARED ${gridtap_src})
  set_target_properties(GRIDTAP PROPERTIES PREFIX "" OUTPUT_NAME GRIDTAP)
  target_link_libraries(GRIDTAP PRIVATE user32)
  # The grid takes the library from the program's own folder only; the window
  # tests are programs of their own in tests/, so a copy stands there too.
  add_custom_command(TARGET GRIDTAP POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tests
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:GRIDTAP> ${CMAKE_BINARY_DIR}/tests/)
endif()

# fe_app(<NAME> <hooks-dir> <resource-dir> [LIBS libs...]):
#   app_<NAME>  an object library with the application's window code and resources;
#   <NAME>.exe  the program, with its .INI and .DF copied beside it.
function(fe_app name hooks_dir res_dir)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  set(win)
  if(hooks_dir)
    fe_split_sources(${hooks_dir} core win)
  endif()
  # <NAME>.rc is the program's resource script; other .rc files beside it
  # are parts that it includes.
  set(rc ${CMAKE_SOURCE_DIR}/${res_dir}/${name}.rc)
  file(GLOB rc_parts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${res_dir}/*.rc
    ${CMAKE_SOURCE_DIR}/resources/common/*.rc ${CMAKE_SOURCE_DIR}/resources/common/*.h)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${rc_parts}")
  add_library(app_${name} OBJECT ${win} ${rc})
  target_include_directories(app_${name} PUBLIC ${CMAKE_SOURCE_DIR}/framework
    ${CMAKE_SOURCE_DIR}/${res_dir} ${CMAKE_SOURCE_DIR}/resources/common)
  if(hooks_dir)
    target_include_directories(app_${name} PUBLIC ${CMAKE_SOURCE_DIR}/${hooks_dir})
  endif()
  target_link_libraries(app_${name} PUBLIC ${A_LIBS} framework_win)

  add_executable(${name} WIN32 $<TARGET_OBJECTS:framework_winmain>)
  target_link_libraries(${name} PRIVATE app_${name})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${name} SUFFIX ".EXE")
  if(TARGET GRIDTAP)
    add_dependencies(${name} GRIDTAP)
  endif()
  file(GLOB data CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${res_dir}/*.INI ${CMAKE_SOURCE_DIR}/${res_dir}/*.DF)
  foreach(f IN LISTS data)
    get_filename_component(n ${f} NAME)
    configure_file(${f} ${CMAKE_BINARY_DIR}/bin/${n} COPYONLY)
  endforeach()
endfunction()

fe_app(TESTPROG tests/testprog tests/testprog)
if(EXISTS ${CMAKE_SOURCE_DIR}/resources/EDITA/EDITA.rc)
  fe_app(EDITA runoff_editor resources/EDITA LIBS runoff_core)
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/resources/EDITB/EDITB.rc)
  fe_app(EDITB transport_editor resources/EDITB LIBS transport_core)
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/resources/EDITD/EDITD.rc)
  fe_app(EDITD dynflow_editor resources/EDITD LIBS dynflow_core)
endif()
# PLOTA and CALBA: the same sources, two resource sets.
foreach(p PLOTA CALBA)
  if(EXISTS ${CMAKE_SOURCE_DIR}/resources/${p}/${p}.rc)
    fe_app(${p} graphics resources/${p} LIBS graphics_core)
  endif()
endforeach()
