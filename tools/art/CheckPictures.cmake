# Runs orlimen-art twice and checks that both runs wrote the same bytes, that
# every picture the game loads is there at its size and within its limit.
# Usage: cmake -DART=<orlimen-art> -DWORK=<scratch dir> -P CheckPictures.cmake
file(REMOVE_RECURSE ${WORK})
foreach(run a b)
  execute_process(COMMAND ${ART} ${WORK}/${run}/data RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "orlimen-art failed (run ${run}): ${rc}")
  endif()
endforeach()

# name width height limit
set(expected)
foreach(prefix title_ vesk_ 01_)
  list(APPEND expected "${prefix}3x2.png 1920 1280 4194304" "${prefix}4x3.png 1920 1440 4194304"
       "${prefix}5x4.png 1920 1536 4194304" "${prefix}16x9.png 1920 1080 4194304"
       "${prefix}16x10.png 1920 1200 4194304" "${prefix}17x9.png 1920 1016 4194304"
       "${prefix}21x9.png 1920 823 4194304")
endforeach()
list(APPEND expected
  "mainmenu.png 1030 1404 204800" "ingamemenu.png 1030 1118 204800" "quit.png 1030 1118 204800"
  "quickgame.png 1030 1118 204800" "levelselect.png 1272 1601 204800"
  "credits.png 1272 1601 204800" "help.png 1800 1601 204800" "settings.png 1262 1120 204800"
  "gamecomplete.png 1263 1120 204800" "menu_template.png 1030 132 204800"
  "settings_template.png 1262 96 204800" "table.png 192 192 204800" "lock.png 192 192 204800"
  "gui_level.png 356 178 204800" "gui_menu.png 128 128 204800" "selected.png 256 256 204800")
foreach(i 1 2 3 4)
  list(APPEND expected "star_${i}.png 192 192 204800" "star_${i}_big.png 900 440 204800"
       "gui_prize_${i}.png 356 178 204800" "focus_${i}.png 96 96 204800")
endforeach()
foreach(i RANGE 1 40)
  if(i LESS 10)
    set(i "0${i}")
  endif()
  list(APPEND expected "tile${i}.png 256 256 204800")
endforeach()
# Sized by the art itself; only their limit is fixed.
list(APPEND expected "getready.png 0 0 204800" "pointer.png 0 0 204800" "shadow.png 0 0 204800"
     "logo.png 0 0 204800")

set(failures "")
foreach(entry ${expected})
  separate_arguments(parts UNIX_COMMAND "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 width)
  list(GET parts 2 height)
  list(GET parts 3 limit)
  set(path ${WORK}/a/data/${name})
  if(NOT EXISTS ${path})
    string(APPEND failures "missing ${name}\n")
    continue()
  endif()
  file(SIZE ${path} bytes)
  if(bytes GREATER limit)
    string(APPEND failures "${name}: ${bytes} bytes, limit ${limit}\n")
  endif()
  # Width and height are the big-endian words at offsets 16 and 20.
  file(READ ${path} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 32 8 w_hex)
  string(SUBSTRING "${head}" 40 8 h_hex)
  math(EXPR w "0x${w_hex}")
  math(EXPR h "0x${h_hex}")
  if(NOT width EQUAL 0 AND (NOT w EQUAL width OR NOT h EQUAL height))
    string(APPEND failures "${name}: ${w}x${h}, expected ${width}x${height}\n")
  endif()
endforeach()

file(GLOB_RECURSE written RELATIVE ${WORK}/a ${WORK}/a/*)
foreach(rel ${written})
  file(SHA256 ${WORK}/a/${rel} ha)
  if(NOT EXISTS ${WORK}/b/${rel})
    string(APPEND failures "second run did not write ${rel}\n")
    continue()
  endif()
  file(SHA256 ${WORK}/b/${rel} hb)
  if(NOT ha STREQUAL hb)
    string(APPEND failures "${rel} differs between two runs\n")
  endif()
endforeach()
foreach(dir icons review)
  if(NOT EXISTS ${WORK}/a/${dir})
    string(APPEND failures "no ${dir} folder\n")
  endif()
endforeach()
foreach(icon orlimen-48.png orlimen-128.png orlimen-256.png orlimen.svg)
  if(NOT EXISTS ${WORK}/a/icons/${icon})
    string(APPEND failures "missing icon ${icon}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "art check failed:\n${failures}")
endif()
list(LENGTH written count)
message(STATUS "art check: ${count} files, identical in two runs, all within their limits")
