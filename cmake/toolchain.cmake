# Language level, warnings, sanitizers and the tools that make builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

add_compile_options(
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
  -Wno-missing-field-initializers # Designated initialisers leave fields out on purpose.
  -Wno-restrict                   # GCC 12 raises it inside std::string's operator+.
  -ffp-contract=off)              # The rules' float arithmetic must round the same way everywhere.

set(TALVIK_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(TALVIK_SANITIZERS)
  add_compile_options(-fsanitize=${TALVIK_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
    -Wno-maybe-uninitialized) # Instrumented code misleads it.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${TALVIK_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let every checkout share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
  # Left to fork, it returns while the program is still open for writing, and running the packer at once can fail.
  add_link_options(-fuse-ld=mold LINKER:--no-fork)
endif()
