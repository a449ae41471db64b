# vault_library(name [AUTOMOC] DEPS ...): a static library of every .cpp in the
# calling folder, public include root at the project's top. (No precompiled
# header: a library file spends its time in code generation, not in headers.)
#
# moc runs only for a library that asks for it: a folder whose classes declare
# Q_OBJECT (signals, slots, properties) writes `vault_library(name AUTOMOC DEPS ...)`.
function(vault_library name)
  cmake_parse_arguments(L "AUTOMOC" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_DEPS})
  if(L_AUTOMOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
endfunction()
