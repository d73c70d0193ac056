# The key that bundles are signed with. Sets TALVIK_SIGNING_KEY_FILE, for the packer, and TALVIK_BUNDLE_PUBLIC_KEY
# (64 hexadecimal digits), for the game.

set(TALVIK_SIGNING_KEY "" CACHE FILEPATH "Private Ed25519 key in PEM form; with none, the build makes one of its own")

find_program(OPENSSL_PROGRAM openssl REQUIRED)

set(TALVIK_SIGNING_KEY_FILE "${TALVIK_SIGNING_KEY}")
if(NOT TALVIK_SIGNING_KEY_FILE)
  set(TALVIK_SIGNING_KEY_FILE "${PROJECT_BINARY_DIR}/development-key.pem")
  if(NOT EXISTS "${TALVIK_SIGNING_KEY_FILE}")
    execute_process(COMMAND "${OPENSSL_PROGRAM}" genpkey -algorithm ed25519 -out "${TALVIK_SIGNING_KEY_FILE}"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${TALVIK_SIGNING_KEY_FILE}")

execute_process(COMMAND "${OPENSSL_PROGRAM}" pkey -in "${TALVIK_SIGNING_KEY_FILE}" -pubout -outform DER
  -out "${PROJECT_BINARY_DIR}/public-key.der" COMMAND_ERROR_IS_FATAL ANY)
file(READ "${PROJECT_BINARY_DIR}/public-key.der" public_key_der HEX)
# The bytes before the key are the same for every Ed25519 key.
if(NOT public_key_der MATCHES "^302a300506032b6570032100(.+)$")
  message(FATAL_ERROR "${TALVIK_SIGNING_KEY_FILE} is no Ed25519 key")
endif()
set(TALVIK_BUNDLE_PUBLIC_KEY "${CMAKE_MATCH_1}")
