# vault_library(name DEPS ...): a static library of every .cpp in the calling
# folder, public include root at the project's top, the project's options
# (vault_target_options). (No precompiled header: a library file spends its
# time in code generation, not in headers.) No class declares Q_OBJECT, so
# moc does not run; a library that needs it sets its target's AUTOMOC.
function(vault_library name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_DEPS})
  vault_target_options(${name})
endfunction()
