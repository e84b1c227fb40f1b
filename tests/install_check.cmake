# Installs the build into a scratch prefix and checks that the program, its
# man page, desktop entry and icon land where desktop systems look for them.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(f bin/talvorin share/man/man1/talvorin.1 share/applications/talvorin.desktop
          share/icons/hicolor/64x64/apps/talvorin.png)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
execute_process(COMMAND ${PREFIX}/bin/talvorin --version OUTPUT_VARIABLE version RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT version MATCHES "^talvorin ")
  message(FATAL_ERROR "installed program does not run: ${rc} ${version}")
endif()
