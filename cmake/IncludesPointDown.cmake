# Fails when a source file includes from a folder above its own: each folder of src/ may include
# its own files and those of the folders listed for it, and nothing else. The game's folders are
# one library, so only this keeps them apart. Run as a test: cmake -DSOURCE_DIR=<src> -P <this>.
#
# From the bottom: the engine layer; pictures and sounds; the front end; the language table and
# text; the state, the floor of the game; the subsystems, which meet only through the state, but
# for the few that build on another (the roster on progress, boxes on roster, progress, history
# and the shop's economy, the profile on boxes, history and the roster); the authored scene,
# which knows them all (and the palette's colours); and the application on top.
cmake_minimum_required(VERSION 3.20)

set(game_floor platform localisation state)
set(allowed_platform "")
set(allowed_art platform)
set(allowed_frontend platform art)
set(allowed_localisation platform)
set(allowed_state platform localisation)
foreach(subsystem history progress economy minigame navigation effects)
  set(allowed_${subsystem} ${game_floor})
endforeach()
set(allowed_roster ${game_floor} progress)
set(allowed_boxes ${game_floor} economy history progress roster)
set(allowed_profile ${game_floor} boxes history minigame roster)
set(allowed_scene ${game_floor} art boxes economy effects history minigame navigation profile progress roster)
set(allowed_app ${allowed_scene} scene frontend)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "IncludesPointDown: give -DSOURCE_DIR=<the src folder>")
endif()
file(GLOB folders RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(climbing "")
foreach(folder ${folders})
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${folder})
    continue()
  endif()
  if(NOT DEFINED allowed_${folder})
    list(APPEND climbing "src/${folder}/ is not placed among the layers of cmake/IncludesPointDown.cmake")
    continue()
  endif()
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([a-z]+)/.*$" "\\1" target "${line}")
      if(NOT target STREQUAL folder AND NOT target IN_LIST allowed_${folder})
        file(RELATIVE_PATH shown ${SOURCE_DIR}/.. ${file})
        list(APPEND climbing "${shown} includes ${target}/: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(climbing)
  list(JOIN climbing "\n  " report)
  message(FATAL_ERROR "Includes that climb or cross between folders:\n  ${report}")
endif()
