# Registers the project's test executables.
#   quarvel_add_unit_test(NAME SOURCES... LIBS... [MAKES_WINDOWS])
#       - no display; label "unit". Each of its tests is one of CTest's, but in the Windows build the
#         executable is one test, named NAME. MAKES_WINDOWS: its tests make windows (forms,
#         controls), which Wine makes only on an X server: under Wine it runs on one of its own.
#   quarvel_add_display_test(NAME SOURCES... LIBS... [DESKTOPS bare openbox mutter gnome-shell]
#                            [SCREEN WxHxD])
#       - runs in its own X server; label "display". DESKTOPS says on which it runs: a bare Xvfb
#         (the default; the test is called NAME), Xvfb under a window manager (NAME.openbox), and
#         GNOME on Wayland, the program a client of its Xwayland, under mutter (NAME.mutter) or GNOME
#         Shell (NAME.gnome-shell), in a namespace of their own (tests/support/with-gnome, as root).
#         SCREEN gives Xvfb's screen another size than with-xvfb's.
#   quarvel_unit_tests                                  - the target that builds what the tests
#       labelled "unit" run, and nothing else: `make unit` builds it alone. A unit test registered
#       by hand adds what it runs with add_dependencies(quarvel_unit_tests ...).
#   quarvel_display_tools(PROGRAM...)                   - the programs display tests run (an X
#       server, a window manager, a desktop's clients): each missing one is named, and only the
#       display tests that run it fail, so that the unit tests configure and run without them.
include(GoogleTest)

# What every test executable is given: the shared helpers (tests/support) and the table of worked
# examples they read.
function(quarvel_test_support name)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${name} PRIVATE
    QUARVEL_WORKED_EXAMPLES="${CMAKE_SOURCE_DIR}/tests/support/worked-examples.txt")
  if(EMSCRIPTEN)
    # Under node: the build machine's files (the table), the process's environment, and the output
    # flushed at the end. Linked without the page's size optimisations, which take twenty seconds a
    # link.
    set(environment ${CMAKE_SOURCE_DIR}/tests/support/node-environment.js)
    target_link_options(${name} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -O1 "SHELL:--pre-js ${environment}")
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${environment})
  endif()
endfunction()

function(quarvel_display_tools)
  foreach(program IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "QUARVEL_TOOL_${program}" variable)
    find_program(${variable} ${program})
    if(NOT ${variable})
      message(STATUS "${program} not found: the display tests that run it fail until it is installed "
                     "(make test-deps); the unit tests do not need it")
    endif()
  endforeach()
endfunction()

# The display tests' X server and its clients; a page's tests run in Chromium instead.
if(NOT EMSCRIPTEN)
  quarvel_display_tools(Xvfb openbox xdotool xprop)
endif()

add_custom_target(quarvel_unit_tests)

function(quarvel_add_unit_test name)
  cmake_parse_arguments(T "MAKES_WINDOWS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  quarvel_test_support(${name})
  if(WIN32)
    # Wine takes most of a second to start a process: the executable runs once, all its tests
    # in one go, not once for each of them.
    if(T_MAKES_WINDOWS)
      add_test(NAME ${name} COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --xvfb $<TARGET_FILE:${name}>)
    else()
      add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${name} PROPERTIES LABELS unit)
  elseif(EMSCRIPTEN)
    # Node takes a third of a second to start a test's WebAssembly: the executable runs once too.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS unit)
  else()
    gtest_discover_tests(${name} PROPERTIES LABELS unit DISCOVERY_TIMEOUT 60)
  endif()
  add_dependencies(quarvel_unit_tests ${name})
endfunction()

# A display test starts one X server of its own for the whole executable (tests/support/with-xvfb).
function(quarvel_add_display_test name)
  # A page is met in Chromium (tests/web), not in an X server.
  if(EMSCRIPTEN)
    return()
  endif()
  cmake_parse_arguments(T "" "SCREEN" "SOURCES;LIBS;DESKTOPS" ${ARGN})
  if(NOT T_DESKTOPS)
    set(T_DESKTOPS bare)
  endif()
  set(screen)
  if(T_SCREEN)
    set(screen --screen ${T_SCREEN})
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  quarvel_test_support(${name})
  # MenuGeometry.h takes FLTK's measures from the glue's FltkInternals.h.
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/vcl/fltk)
  foreach(desktop IN LISTS T_DESKTOPS)
    if(desktop STREQUAL "bare")
      set(test ${name})
      set(server ${CMAKE_SOURCE_DIR}/tests/support/with-xvfb ${screen})
    elseif(desktop STREQUAL "openbox")
      set(test ${name}.openbox)
      set(server ${CMAKE_SOURCE_DIR}/tests/support/with-xvfb --wm ${screen})
    elseif(desktop STREQUAL "mutter" OR desktop STREQUAL "gnome-shell")
      quarvel_display_tools(${desktop})
      set(test ${name}.${desktop})
      set(server ${CMAKE_SOURCE_DIR}/tests/support/with-gnome ${desktop})
    else()
      message(FATAL_ERROR "quarvel_add_display_test(${name}): no desktop called ${desktop}")
    endif()
    if(WIN32)
      # Wine starts the X server itself, under a window manager as Windows always has one, for a copy
      # of its prefix whose desktop goes with that server (tests/support/with-wine --xvfb).
      add_test(NAME ${test} COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --xvfb $<TARGET_FILE:${name}>)
    else()
      # a cross build's emulator runs the test, where it has one
      add_test(NAME ${test} COMMAND ${server} ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${name}>)
    endif()
    set_tests_properties(${test} PROPERTIES LABELS display TIMEOUT 300
                         ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan-display.supp"
                         # the window is drawn at the density the test sets, not the developer's
                         ENVIRONMENT_MODIFICATION "QUARVEL_SCALE=unset:")
  endforeach()
endfunction()
