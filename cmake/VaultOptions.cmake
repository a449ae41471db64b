# vault_target_options(target ...): the project's compile and link options
# (warnings, -Werror, the sanitizers, lld), given to each of the project's own
# targets rather than to the whole directory, so that nothing else built in
# this tree inherits them. vault_library, vault_add_test and the programs'
# and tools' CMake files call it for every target they make.
set(_vault_compile_options -Wall -Wextra -Wshadow -Wconversion -Wsign-conversion)
set(_vault_link_options)
if(VAULT_WERROR)
  list(APPEND _vault_compile_options -Werror)
  # The false positives of an optimised build (see VAULT_WERROR), kept as
  # warnings when -Werror is asked for (fixed in g++ 13).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND _vault_compile_options $<$<NOT:$<CONFIG:Debug>>:-Wno-error=restrict>
         $<$<NOT:$<CONFIG:Debug>>:-Wno-error=maybe-uninitialized>)
  endif()
endif()
if(VAULT_SANITIZE)
  # float-cast-overflow is not part of "undefined": a number converted to an
  # integer it does not fit (rt::toInt is the checked way) stops the test.
  list(APPEND _vault_compile_options -fsanitize=address,undefined,float-cast-overflow
       -fno-omit-frame-pointer -fno-sanitize-recover=undefined,float-cast-overflow)
  list(APPEND _vault_link_options -fsanitize=address,undefined,float-cast-overflow)
endif()
if(VAULT_SANITIZE_THREAD)
  list(APPEND _vault_compile_options -fsanitize=thread)
  list(APPEND _vault_link_options -fsanitize=thread)
endif()
if(VAULT_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # A type from an anonymous namespace in a batched file counts as "declared
  # in a header" for this warning; the batch is one translation unit anyway.
  list(APPEND _vault_compile_options -Wno-subobject-linkage)
endif()
if(VAULT_USE_LLD)
  # lld links the instrumented test executables about three times faster than
  # the default linker; used when the compiler finds it (tools/install-deps.sh
  # installs it).
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" VAULT_HAVE_LLD)
  if(VAULT_HAVE_LLD)
    list(APPEND _vault_link_options -fuse-ld=lld)
  endif()
endif()

function(vault_target_options)
  foreach(_target ${ARGN})
    target_compile_options(${_target} PRIVATE ${_vault_compile_options})
    target_link_options(${_target} PRIVATE ${_vault_link_options})
  endforeach()
endfunction()
