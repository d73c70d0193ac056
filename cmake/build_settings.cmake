# The game's build settings. Give one with -DNAME=VALUE; src/foundation/build_settings.h tells what each is for.

set(TALVIK_GAME_SERVER "" CACHE STRING "HOST:PORT of the game server; empty for the built-in one")
set(TALVIK_LOG_SERVER "" CACHE STRING "HOST:PORT of the event-log server; empty for the built-in one")
set(TALVIK_DOWNLOAD_SERVER "" CACHE STRING "HOST:PORT of the download server; empty for the built-in one")

set(TALVIK_COMPANY_NAME "Talvik Studio (portal)" CACHE STRING "The company's name")
set(TALVIK_LOGIN_MARKER "portal" CACHE STRING "The word in the company's name that switches the age check on")
set(TALVIK_LOGIN_CLIENT_ID "talvik0desktop0001" CACHE STRING "The game's id at the login platform")

set(TALVIK_AD_APP_ID "talvik-desktop" CACHE STRING "The game's id at the advertising SDK")
set(TALVIK_AD_UNIT_ID "talvik-rewarded-video" CACHE STRING "The id of the rewarded-video unit")
set(TALVIK_AD_APPLICATION_CLASS "com.talvik.ads.AdApplication" CACHE STRING "The advertising SDK's application class")

set(TALVIK_LOCAL_GIFT_CODE "TalvikGifts" CACHE STRING "The gift code that is granted without a server")

set(TALVIK_MESSAGE_KEY "TalvikMk" CACHE STRING "DES key of TCP messages, 8 characters")
set(TALVIK_MESSAGE_IV "TalvikMv" CACHE STRING "DES initialisation vector of TCP messages, 8 characters")
set(TALVIK_TEXT_KEY "TalvikTk" CACHE STRING "DES key of enciphered texts, 8 characters")
set(TALVIK_TEXT_IV "TalvikTv" CACHE STRING "DES initialisation vector of enciphered texts, 8 characters")

foreach(setting TALVIK_MESSAGE_KEY TALVIK_MESSAGE_IV TALVIK_TEXT_KEY TALVIK_TEXT_IV)
  string(LENGTH "${${setting}}" length)
  if(NOT length EQUAL 8)
    message(FATAL_ERROR "${setting} must have exactly 8 characters")
  endif()
endforeach()

configure_file(src/app/configured_settings.cpp.in configured_settings.cpp @ONLY)
add_library(configured_settings STATIC "${PROJECT_BINARY_DIR}/configured_settings.cpp")
target_include_directories(configured_settings PUBLIC src)
