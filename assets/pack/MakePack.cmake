# cmake -DTOOL=orlimen-pack -DOUT=Orlimen.data -DPICTURES=dir -DSOUNDS=dir -DFONT=file -P MakePack.cmake
# Packs the font, every .ogg of SOUNDS and every .png of PICTURES, each under
# its file name, in a fixed order, so the same inputs give the same pack.
# Warns about catalogue entries that are missing.
cmake_minimum_required(VERSION 3.25)
set(entries)
set(present)
if(EXISTS ${FONT})
  get_filename_component(name ${FONT} NAME)
  list(APPEND entries "${name}=${FONT}")
  list(APPEND present ${name})
endif()
foreach(kind "${SOUNDS}/*.ogg" "${PICTURES}/*.png")
  file(GLOB files LIST_DIRECTORIES false ${kind})
  list(SORT files)
  foreach(file ${files})
    get_filename_component(name ${file} NAME)
    list(APPEND entries "${name}=${file}")
    list(APPEND present ${name})
  endforeach()
endforeach()

set(expected Baloo-Regular.ttf music1.ogg music2.ogg music3.ogg
    points_ticker_bonus_score_reward_jingle_01.ogg collect_item_14.ogg
    shadow.png star_1.png star_2.png star_3.png star_4.png table.png lock.png
    star_1_big.png star_2_big.png star_3_big.png star_4_big.png pointer.png logo.png
    gui_menu.png gui_level.png gui_prize_1.png gui_prize_2.png gui_prize_3.png gui_prize_4.png
    credits.png help.png levelselect.png quit.png mainmenu.png ingamemenu.png quickgame.png
    settings.png gamecomplete.png getready.png selected.png menu_template.png
    settings_template.png focus_1.png focus_2.png focus_3.png focus_4.png)
foreach(i RANGE 1 40)
  if(i LESS 10)
    list(APPEND expected tile0${i}.png)
  else()
    list(APPEND expected tile${i}.png)
  endif()
endforeach()
foreach(screen title vesk 01)
  foreach(suffix 3x2 4x3 5x4 16x9 16x10 17x9 21x9)
    list(APPEND expected ${screen}_${suffix}.png)
  endforeach()
endforeach()
set(missing)
foreach(name ${expected})
  if(NOT name IN_LIST present)
    list(APPEND missing ${name})
  endif()
endforeach()
if(missing)
  list(LENGTH missing count)
  list(JOIN missing " " shown)
  message(WARNING "Orlimen.data lacks ${count} catalogue entries: ${shown}")
endif()

execute_process(COMMAND ${TOOL} create ${OUT} --format 2 ${entries} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "orlimen-pack could not write ${OUT}")
endif()
list(LENGTH entries count)
message(STATUS "Orlimen.data: ${count} entries")
